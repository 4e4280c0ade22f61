#include "Skew.h"

// CallSkewed(function, this, args, count, offset): pushes `count` words from
// `args` (the first last, so that it ends nearest the return address), puts
// `this` in ECX and calls `function` with ESP = offset (mod 16) at its first
// instruction. ESP is restored from EBX afterwards, which serves a callee
// that pops its arguments (thiscall) and one that does not (cdecl) alike.
extern "C" uint32_t __cdecl CallSkewed(const void* function, void* self, const uint32_t* args, int count,
                                       int offset);
__asm__(
    ".text\n"
    ".globl _CallSkewed\n"
    "_CallSkewed:\n"
    "  pushl %ebp\n"
    "  movl %esp, %ebp\n"
    "  pushl %ebx\n"
    "  pushl %esi\n"
    "  pushl %edi\n"
    "  movl 8(%ebp), %eax\n"    // function
    "  movl 12(%ebp), %ecx\n"   // this
    "  movl 16(%ebp), %esi\n"   // args
    "  movl 20(%ebp), %edi\n"   // count
    "  movl 24(%ebp), %edx\n"   // offset
    "  movl %esp, %ebx\n"
    "  andl $-16, %esp\n"
    "  subl $64, %esp\n"
    // Entry ESP = ESP before the pushes - 4 * count - 4 (the return address).
    "  leal 4(%edx,%edi,4), %edx\n"
    "  andl $15, %edx\n"
    "  addl %edx, %esp\n"
    "1:\n"
    "  testl %edi, %edi\n"
    "  jz 2f\n"
    "  decl %edi\n"
    "  pushl (%esi,%edi,4)\n"
    "  jmp 1b\n"
    "2:\n"
    "  call *%eax\n"
    "  movl %ebx, %esp\n"
    "  popl %edi\n"
    "  popl %esi\n"
    "  popl %ebx\n"
    "  popl %ebp\n"
    "  ret\n");

namespace skew {

namespace {
int offset = -1;
}  // namespace

void Set(int value) { offset = value; }
bool Active() { return offset >= 0; }

PluginInterface* Create(CreatePluginFunction create, GameInterface* game) {
    if (!Active()) return create(game);
    const uint32_t args[] = {reinterpret_cast<uint32_t>(game)};
    return reinterpret_cast<PluginInterface*>(
        CallSkewed(reinterpret_cast<const void*>(create), nullptr, args, 1, offset));
}

uint32_t Slot(PluginInterface* plugin, int slot, const uint32_t* args, int count) {
    const void* const* table = *reinterpret_cast<const void* const* const*>(plugin);
    return CallSkewed(table[slot], plugin, args, count, offset);
}

}  // namespace skew
