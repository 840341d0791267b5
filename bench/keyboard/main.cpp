// Cost of KeyWaiting on the terminal device, which the search calls at every
// node. Runs the device on a pseudo-terminal of its own, so it needs no
// terminal around it; without one it measures the headless device.
#include <unistd.h>

#include <cstdio>

#include "bench/support/keywait_timing.h"
#include "bench/support/pseudo_terminal.h"
#include "platform/headless/headless.h"
#include "platform/program_exit.h"
#include "platform/terminal/terminal_device.h"

int main() {
  using chess::platform::terminalDevice;
  const chess::bench::PseudoTerminal pty = chess::bench::OpenPseudoTerminal();
  const int master = pty.master, terminal = pty.terminal;
  if (terminal < 0) {
    std::printf("cannot open a pseudo-terminal: measuring the headless device instead\n");
    chess::platform::headless::Use();
    std::printf("KeyWaiting (headless): %.0f million calls per second\n",
                chess::bench::BareCallsPerSecond(200'000'000) / 1e6);
    return 0;
  }
  try {
    terminalDevice.Start(terminal, terminal);
    terminalDevice.napWhenIdle = false;
    const chess::bench::BareLoop loop =
        chess::bench::MeasureBareLoop(300'000'000, [] { return terminalDevice.DevicePolls(); });
    double unitNs = 0;
    const double overhead = chess::bench::OverheadPerCallNs(5'000'000, false, unitNs);

    terminalDevice.napWhenIdle = true;
    const double idleCpu = chess::bench::IdleCpuShare();
    terminalDevice.Restore();

    std::printf("KeyWaiting on the terminal device (pseudo-terminal, 80 x 30)\n");
    chess::bench::PrintBareLoop(loop, "terminal");
    std::printf("  in a loop of %.0f ns work units: %.2f ns added per call\n", unitNs, overhead);
    std::printf("  a loop that only waits for a key uses %.1f %% of a core\n", idleCpu * 100);
  } catch (const chess::platform::ProgramExit& exit) {
    return exit.status;
  }
  close(terminal);
  close(master);
  return 0;
}
