#pragma once
// How the engine's filter lists become a dialog's file-type list.
#include <string>
#include <vector>
#include "zlv/Dialog.hpp"

namespace zlv::detail
{
	// One file type as the dialog lists it: the name and the pattern spec ("*.ppm;*.pgm", "*.*" for no patterns).
	struct DialogFileType
	{
		String name;
		String spec;
	};

	[[nodiscard]] Array<DialogFileType> MakeDialogFileTypes(const Array<DialogFilter>& filters);

	// The globs a file chooser on this desktop matches for a file type's pattern list ("*.png;*.jpg"). File names
	// here are case-sensitive while the extensions are meant without case, so "*.png" matches "a.PNG" too;
	// "*.*" means every file, a name without a dot included, as it does in such lists. Empty parts select nothing.
	[[nodiscard]] std::vector<std::string> GlobPatternsOf(StringView spec);
}
