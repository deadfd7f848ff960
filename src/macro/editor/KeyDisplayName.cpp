#include "macro/editor/KeyDisplayName.h"

#include <array>

namespace tamblo {
namespace {

struct NamedKey {
  uint8_t key;
  const char* name;
};

// Keys whose name is not simply their letter, digit, numpad digit or function-key number.
constexpr NamedKey kNamedKeys[] = {
    {8, "BACK"},         {9, "TAB"},        {12, "CLEAR"},      {13, "RETURN"},    {16, "SHIFT"},
    {17, "CONTROL"},     {18, "MENU"},      {19, "PAUSE"},      {20, "CAPITAL"},   {21, "KANA"},
    {23, "JUNJA"},       {24, "FINAL"},     {25, "HANJA"},      {27, "ESCAPE"},    {28, "CONVERT"},
    {29, "NONCONVERT"},  {30, "ACCEPT"},    {31, "MODECHANGE"}, {32, "SPACE"},     {33, "PRIOR"},
    {34, "NEXT"},        {35, "END"},       {36, "HOME"},       {37, "LEFT"},      {38, "UP"},
    {39, "RIGHT"},       {40, "DOWN"},      {41, "SELECT"},     {42, "PRINT"},     {43, "EXECUTE"},
    {44, "SNAPSHOT"},    {45, "INSERT"},    {46, "DELETE"},     {47, "HELP"},      {91, "LWIN"},
    {92, "RWIN"},        {93, "APPS"},      {95, "SLEEP"},      {106, "MULTIPLY"}, {107, "ADD"},
    {108, "SEPARATOR"},  {109, "SUBTRACT"}, {110, "DECIMAL"},   {111, "DIVIDE"},   {144, "NUMLOCK"},
    {145, "SCROLL"},     {160, "LSHIFT"},   {161, "RSHIFT"},    {162, "LCONTROL"}, {163, "RCONTROL"},
    {164, "LMENU"},      {165, "RMENU"},    {186, ";:"},        {187, "+"},        {188, ","},
    {189, "-"},          {190, "."},        {191, "/?"},        {192, "`~"},       {219, "[{"},
    {220, "\\|"},        {221, "]}"},       {222, " ' "},       {240, "Left_Key"}, {241, "Right_Key"},
    {242, "Middle_Key"},
};

constexpr uint8_t VK_0 = 48, VK_9 = 57, VK_A = 65, VK_Z = 90;
constexpr uint8_t VK_NUMPAD0 = 96, VK_NUMPAD9 = 105, VK_F1 = 112, VK_F24 = 135;

const std::array<const char*, 256>& NamedKeyTable() {
  static const std::array<const char*, 256> table = [] {
    std::array<const char*, 256> t{};
    for (const NamedKey& k : kNamedKeys) t[k.key] = k.name;
    return t;
  }();
  return table;
}

}  // namespace

std::string KeyDisplayName(uint8_t key) {
  if (key >= VK_A && key <= VK_Z) return std::string(1, static_cast<char>(key));
  if (key >= VK_0 && key <= VK_9) return std::to_string(key - VK_0);
  if (key >= VK_NUMPAD0 && key <= VK_NUMPAD9) return "NUMPAD" + std::to_string(key - VK_NUMPAD0);
  if (key >= VK_F1 && key <= VK_F24) return "F" + std::to_string(key - VK_F1 + 1);
  if (const char* name = NamedKeyTable()[key]) return name;
  return NOT_RECORDABLE_TEXT;
}

}  // namespace tamblo
