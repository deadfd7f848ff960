#include "platform/session/SwayPointerSpeed.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "platform/session/DecimalFormat.h"
#include "platform/session/PointerSpeedMapping.h"
#include "platform/session/SwayIpc.h"

namespace tamblo {
namespace {

QJsonDocument Parse(const std::string& json) {
  return QJsonDocument::fromJson(QByteArray::fromStdString(json));
}

// sway's command syntax: a quoted identifier with its quotes and backslashes escaped.
std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

}  // namespace

SwayPointerSpeed::SwayPointerSpeed(std::string socketPath) : socketPath_(std::move(socketPath)) {}

std::vector<SwayPointerSpeed::Mouse> SwayPointerSpeed::MiceOfInputs(const std::string& json) {
  std::vector<Mouse> found;
  for (const QJsonValue& value : Parse(json).array()) {
    const QJsonObject input = value.toObject();
    if (input.value("type").toString() != "pointer") continue;
    const QJsonValue accel = input.value("libinput").toObject().value("accel_speed");
    if (!accel.isDouble()) continue;  // a virtual pointer: not libinput's, no speed
    found.push_back({input.value("identifier").toString().toStdString(), accel.toDouble()});
  }
  return found;
}

bool SwayPointerSpeed::CommandsSucceeded(const std::string& json) {
  const QJsonArray results = Parse(json).array();
  if (results.isEmpty()) return false;
  for (const QJsonValue& result : results) {
    if (!result.toObject().value("success").toBool()) return false;
  }
  return true;
}

std::vector<SwayPointerSpeed::Mouse> SwayPointerSpeed::mice() {
  const std::optional<std::string> reply = SwayRequest(socketPath_, SWAY_GET_INPUTS, "");
  return reply ? MiceOfInputs(*reply) : std::vector<Mouse>{};
}

bool SwayPointerSpeed::run(const std::string& command) {
  const std::optional<std::string> reply = SwayRequest(socketPath_, SWAY_RUN_COMMAND, command);
  return reply && CommandsSucceeded(*reply);
}

std::optional<int> SwayPointerSpeed::get() {
  const std::vector<Mouse> found = mice();
  if (found.empty()) return std::nullopt;
  return SpeedForLibinputAccel(static_cast<float>(found.front().accel));
}

void SwayPointerSpeed::set(int speed) {
  for (const Mouse& mouse : mice()) original_.try_emplace(mouse.identifier, mouse.accel);
  run("input type:pointer accel " + FormatSetting(LibinputAccelForSpeed(speed)));
}

void SwayPointerSpeed::restore() {
  if (original_.empty()) return;
  std::string commands;
  for (const auto& [identifier, accel] : original_) {
    if (!commands.empty()) commands += "; ";
    commands += "input " + Quoted(identifier) + " accel " + FormatSetting(accel);
  }
  run(commands);
}

}  // namespace tamblo
