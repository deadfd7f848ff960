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

std::string SwayPointerSpeed::SetCommand(double accel) {
  return "input type:pointer pointer_accel " + FormatSetting(accel);
}

std::string SwayPointerSpeed::RestoreCommand(const std::map<std::string, double>& accelByIdentifier) {
  std::string commands;
  for (const auto& [identifier, accel] : accelByIdentifier) {
    if (!commands.empty()) commands += "; ";
    commands += "input " + Quoted(identifier) + " pointer_accel " + FormatSetting(accel);
  }
  return commands;
}

void SwayPointerSpeed::set(int speed) {
  for (const Mouse& mouse : mice()) original_.try_emplace(mouse.identifier, mouse.accel);
  run(SetCommand(LibinputAccelForSpeed(speed)));
}

void SwayPointerSpeed::restore() {
  if (!original_.empty()) run(RestoreCommand(original_));
}

}  // namespace tamblo
