// Feeds arbitrary bytes to the save codec's reader. Besides the sanitizers' findings it stops on
// any stream that reads but does not write and read back to the same graph.
#include <cstdio>
#include <cstdlib>

#include "playerdata/nrbf/Printer.h"
#include "playerdata/nrbf/Reader.h"
#include "playerdata/nrbf/Writer.h"

namespace {

[[noreturn]] void Stop(const char* what, const Nrbf::Error* e) {
  std::fprintf(stderr, "%s%s%s\n", what, e ? ": " : "", e ? e->ToString().c_str() : "");
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto read = Nrbf::Reader::Read({data, size});
  if (!read.Ok()) return 0;
  auto written = Nrbf::Writer::Write(read.Get());
  if (!written.Ok()) {
    if (written.Failure().Code() == Nrbf::ErrorCode::StreamTooLarge) return 0;  // shared strings written out
    Stop("a graph the reader accepted was refused by the writer", &written.Failure());
  }
  auto again = Nrbf::Reader::Read(written.Get());
  if (!again.Ok()) {
    if (again.Failure().Code() == Nrbf::ErrorCode::LimitExceeded) return 0;
    Stop("the writer's stream does not read back", &again.Failure());
  }
  if (Nrbf::Printer::ToText(again.Get()) != Nrbf::Printer::ToText(read.Get()))
    Stop("the graph changed through a write and a read", nullptr);
  return 0;
}
