#include "macro/MacroCodec.h"

#include "platform/ini/LeadingInt.h"
#include "platform/ini/TextEncoding.h"

namespace tamblo {
namespace {

constexpr int NAME_BYTES = MACRO_NAME_UNITS * 2;              // 40
constexpr int REPEAT_MODE_OFFSET = NAME_BYTES;                // 40
constexpr int REPEAT_COUNT_OFFSET = NAME_BYTES + 1;           // 41, little-endian
constexpr int STEP_COUNT_OFFSET = NAME_BYTES + 3;             // 43
constexpr int EVENTS_OFFSET = MACRO_HEADER_SIZE;              // 44
constexpr int DELAYS_OFFSET = EVENTS_OFFSET + 2 * MAX_STEPS;  // 554
constexpr int FIELDS_PER_STEP = 4;

static_assert(DELAYS_OFFSET + 2 * MAX_STEPS == MACRO_RECORD_SIZE);

uint8_t Low(uint16_t value) {
  return static_cast<uint8_t>(value & 0xFF);
}
uint8_t High(uint16_t value) {
  return static_cast<uint8_t>(value >> 8);
}
uint16_t Word(uint8_t low, uint8_t high) {
  return static_cast<uint16_t>(low | high << 8);
}

// The record byte that file field f holds: the header bytes in order, then per step the event's
// key and action followed by the two delay bytes.
int ByteOfField(int field) {
  if (field < MACRO_HEADER_SIZE) return field;
  const int step = (field - MACRO_HEADER_SIZE) / FIELDS_PER_STEP;
  switch ((field - MACRO_HEADER_SIZE) % FIELDS_PER_STEP) {
    case 0:
      return EVENTS_OFFSET + 2 * step;
    case 1:
      return EVENTS_OFFSET + 2 * step + 1;
    case 2:
      return DELAYS_OFFSET + 2 * step;
    default:
      return DELAYS_OFFSET + 2 * step + 1;
  }
}

}  // namespace

MacroBytes RecordToBytes(const MacroRecord& record) {
  MacroBytes bytes{};
  for (int i = 0; i < MACRO_NAME_UNITS; ++i) {
    bytes[2 * i] = Low(record.name[i]);
    bytes[2 * i + 1] = High(record.name[i]);
  }
  bytes[REPEAT_MODE_OFFSET] = record.repeatMode;
  bytes[REPEAT_COUNT_OFFSET] = Low(record.repeatCount);
  bytes[REPEAT_COUNT_OFFSET + 1] = High(record.repeatCount);
  bytes[STEP_COUNT_OFFSET] = record.stepCount;
  for (int k = 0; k < MAX_STEPS; ++k) {
    bytes[EVENTS_OFFSET + 2 * k] = record.events[k].key;
    bytes[EVENTS_OFFSET + 2 * k + 1] = record.events[k].action;
    bytes[DELAYS_OFFSET + 2 * k] = Low(record.delays[k]);
    bytes[DELAYS_OFFSET + 2 * k + 1] = High(record.delays[k]);
  }
  return bytes;
}

MacroRecord RecordFromBytes(const MacroBytes& bytes) {
  MacroRecord record;
  for (int i = 0; i < MACRO_NAME_UNITS; ++i) record.name[i] = Word(bytes[2 * i], bytes[2 * i + 1]);
  record.repeatMode = bytes[REPEAT_MODE_OFFSET];
  record.repeatCount = Word(bytes[REPEAT_COUNT_OFFSET], bytes[REPEAT_COUNT_OFFSET + 1]);
  record.stepCount = bytes[STEP_COUNT_OFFSET];
  for (int k = 0; k < MAX_STEPS; ++k) {
    record.events[k] = {bytes[EVENTS_OFFSET + 2 * k], bytes[EVENTS_OFFSET + 2 * k + 1]};
    record.delays[k] = Word(bytes[DELAYS_OFFSET + 2 * k], bytes[DELAYS_OFFSET + 2 * k + 1]);
  }
  return record;
}

std::string EncodeMacroRecord(const MacroRecord& record) {
  const MacroBytes bytes = RecordToBytes(record);
  std::string text(MACRO_ENCODED_LENGTH, '0');
  for (int field = 0; field < MACRO_RECORD_SIZE; ++field) {
    const uint8_t value = bytes[ByteOfField(field)];
    text[MACRO_FIELD_DIGITS * field] = static_cast<char>('0' + value / 100);
    text[MACRO_FIELD_DIGITS * field + 1] = static_cast<char>('0' + value / 10 % 10);
    text[MACRO_FIELD_DIGITS * field + 2] = static_cast<char>('0' + value % 10);
  }
  return text;
}

MacroRecord DecodeMacroRecord(std::u16string_view text) {
  MacroBytes bytes{};
  for (int field = 0; field < MACRO_RECORD_SIZE; ++field) {
    const std::size_t start = static_cast<std::size_t>(MACRO_FIELD_DIGITS) * field;
    if (start >= text.size()) break;
    const int32_t value = ParseLeadingInt(text.substr(start, MACRO_FIELD_DIGITS));
    bytes[ByteOfField(field)] = static_cast<uint8_t>(value & 0xFF);
  }
  return RecordFromBytes(bytes);
}

MacroRecord DecodeMacroRecord(std::string_view utf8) {
  return DecodeMacroRecord(Utf8ToUtf16(utf8));
}

}  // namespace tamblo
