#pragma once
// The event command set: for every byte value, the length of the command it
// opens and how the script goes on after it. The block reader, the line
// display, the script packer and the command dialog all read this one table.
#include <array>
#include <cstdint>
#include <initializer_list>

namespace zarq {

enum class EventFlow : std::uint8_t {
  None,    // no command has this opcode
  Next,    // goes on with the next command
  End,     // DF: ends the event
  Jump,    // 55, D5: goes on at its target
  Branch,  // 57, D7, 58, D8: goes on at its target or with the next command
};

struct EventOpcodeInfo {
  std::uint8_t length = 0;  // bytes, opcode included; 0 for no command
  EventFlow flow = EventFlow::None;
};

namespace detail {

constexpr std::array<EventOpcodeInfo, 256> MakeEventOpcodeTable() {
  std::array<EventOpcodeInfo, 256> table{};
  const auto set = [&table](std::uint8_t length, std::initializer_list<std::uint8_t> opcodes) {
    for (std::uint8_t op : opcodes) table[op] = {length, EventFlow::Next};
  };
  set(1, {0x14, 0x1D, 0x45, 0x56, 0x62, 0x63, 0x67, 0x68, 0x6A, 0x6B, 0x6C, 0x71, 0x72, 0x73, 0xDF});
  set(2, {0x00, 0x01, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x0D, 0x0E, 0x11, 0x12, 0x15, 0x16, 0x1A, 0x1B, 0x1E, 0x43,
          0x47, 0x48, 0x4F, 0x51, 0x52, 0x59, 0x5A, 0x5B, 0x5C, 0x5D, 0x5E, 0x5F, 0x60, 0x61, 0x64, 0x66, 0x69, 0x6E});
  set(3, {0x02, 0x09, 0x0F, 0x17, 0x18, 0x19, 0x1C, 0x44, 0x46, 0x49, 0x4E, 0x50, 0x53, 0x54, 0x55, 0x57, 0x58, 0x65,
          0x70, 0xD5, 0xD7, 0xD8});
  set(4, {0x0C, 0x40, 0x41, 0x42, 0x4D, 0xC0, 0xC1, 0xC2});
  set(5, {0x0A, 0x0B, 0x10, 0x13, 0x4C, 0x6D, 0x6F});
  set(7, {0x4A, 0x4B});
  table[0xDF].flow = EventFlow::End;
  for (std::uint8_t op : {0x55, 0xD5}) table[op].flow = EventFlow::Jump;
  for (std::uint8_t op : {0x57, 0xD7, 0x58, 0xD8}) table[op].flow = EventFlow::Branch;
  return table;
}

}  // namespace detail

inline constexpr std::array<EventOpcodeInfo, 256> EventOpcodeTable = detail::MakeEventOpcodeTable();

constexpr std::uint8_t EventCommandLength(std::uint8_t opcode) { return EventOpcodeTable[opcode].length; }
constexpr EventFlow EventOpcodeFlow(std::uint8_t opcode) { return EventOpcodeTable[opcode].flow; }
// 55, D5, 57, D7, 58 and D8: bytes 2 and 3 hold the jump operand.
constexpr bool IsEventJump(std::uint8_t opcode) {
  return EventOpcodeFlow(opcode) == EventFlow::Jump || EventOpcodeFlow(opcode) == EventFlow::Branch;
}

}  // namespace zarq
