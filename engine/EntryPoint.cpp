// The process entry point lives alone here: programs that bring their own `main` (test runners) never pull it in.
#include "core/engine/EngineProcess.hpp"

void Main();

int main(int argc, char** argv)
{
	return zlv::detail::RunEngineProcess(argc, argv, &Main);
}
