/*
 * Exposes a four-byte input value and the native key constants to AngelScript through two tables
 * of rows, each built locally and passed to the engine by Apply. Small free functions in the
 * unnamed namespace adapt the calls whose native form does not fit a script signature directly:
 * the string result, the two comparison operators and the array of inputs. BindInput gives the
 * type its constructors and methods; BindKeyboard then uses that type in the signatures of its
 * function and constants, so Input must already be declared to the engine when either table is
 * applied.
 */
#include <cstddef>
#include <utility>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "script/bindings/InputArray.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "script/bindings/Wrappers.hpp"
#include "zlv/Keyboard.hpp"

// Input, the button identifier of every device, and the keyboard: its constants (one per key, by the key's
// virtual-key code) and the keys of this frame.
namespace zlv::ScriptBinding
{
	namespace
	{
		// The build stops if Input changes size, so a new field cannot slip in while scripts go on
		// handling the value as four bytes, the same width as the uint32 that asUint32() gives
		// them.
		static_assert(sizeof(Input) == 4);

		// Built in a frame of the engine's own, then moved into the script's return slot.
		String Input_name(const Input& self)
		{
			// The named local is deliberate. Returning self.name() directly would let C++17 build
			// the engine's result straight in the script's return slot; with the local, only the
			// String constructed in the return statement lands there.
			String name = self.name();
			return String(std::move(name));
		}

		// The object comes last and as a pointer, with the script's argument before it, so the
		// script declaration lists just the one parameter. AngelScript uses opEquals for both ==
		// and !=, negating the result for the latter.
		bool Input_opEquals(const Input& other, const Input* self)
		{
			// self is dereferenced without a null test, so the binding has to supply a live
			// object.
			return (*self == other);
		}

		// AngelScript derives <, <=, > and >= from the sign of this result: if a.opCmp(b) gives
		// -1, then a < b is true and a >= b is false. The parameters are in the same order as in
		// Input_opEquals.
		int32 Input_opCmp(const Input& other, const Input* self)
		{
			// The call must stay on self with other as the argument; swapping the two would flip
			// the sign and reverse every ordering in scripts.
			return self->compare(other);
		}

		// The script signature returns a plain Array<Input>@ handle, which in AngelScript means
		// the reference is handed over to the script, and the script releases it. MakeInputArray
		// therefore has to return an array carrying a reference for the caller, since nothing is
		// added here.
		CScriptArray* Keyboard_GetAllInputs()
		{
			return MakeInputArray(Keyboard::GetAllInputs());
		}
	}

	// Nothing reaches the engine until Apply at the end. The signatures also name String and
	// Duration, and AngelScript resolves type names as a declaration is registered, so those types
	// have to be known by then too.
	void BindInput(asIScriptEngine* engine)
	{
		const ClassRows<Input> input{"Input"};

		// In each method row the template argument picks the native function and the string is
		// what scripts see, so a change to one side needs the same change to the other. Member
		// functions are bound directly where their form fits; name, opEquals and opCmp go through
		// the wrappers above.
		const Row rows[] = {
		    input.zeroConstructor("void f()"),
		    input.copyConstructor("void f(const Input &in)"),
		    input.method<&Input::code>("uint8 code() const"),
		    input.method<&Input::playerIndex>("uint8 playerIndex() const"),
		    input.method<&Input_name>("String name() const"),
		    input.method<&Input::down>("bool down() const"),
		    input.method<&Input::pressed>("bool pressed() const"),
		    input.method<&Input::up>("bool up() const"),
		    input.method<&Input::pressedDuration>("Duration pressedDuration() const"),
		    input.method<&Input::asUint32>("uint32 asUint32() const"),
		    input.method<&Input_opEquals>("bool opEquals(const Input& in) const"),
		    input.method<&Input_opCmp>("int32 opCmp(const Input& in) const"),
		};
		// Adding or dropping a row breaks the build until this count is updated, so the script
		// interface of Input cannot change unnoticed.
		static_assert(std::size(rows) == 12, "two constructors and ten methods");
		Apply(engine, rows);
	}

	// Each constant is registered by address, so scripts read the native object itself and it must
	// outlive the engine's use of it. The const in each declaration keeps scripts from writing to
	// it.
	void BindKeyboard(asIScriptEngine* engine)
	{
		// Row order matters: a Namespace row affects the rows after it. GetAllInputs sits between
		// the two, so scripts call it as Keyboard::GetAllInputs(), while the second Namespace row
		// keeps the constants from landing in Keyboard with it.
		const Row rows[] = {
		    Namespace("Keyboard"),
		    Function<&Keyboard_GetAllInputs>("Array<Input>@ GetAllInputs()"),
		    Namespace(""),

		    GlobalProperty("const Input KeyCancel", &KeyCancel),
		    GlobalProperty("const Input KeyBackspace", &KeyBackspace),
		    GlobalProperty("const Input KeyTab", &KeyTab),
		    GlobalProperty("const Input KeyClear", &KeyClear),
		    GlobalProperty("const Input KeyEnter", &KeyEnter),
		    GlobalProperty("const Input KeyShift", &KeyShift),
		    GlobalProperty("const Input KeyControl", &KeyControl),
		    GlobalProperty("const Input KeyAlt", &KeyAlt),
		    GlobalProperty("const Input KeyPause", &KeyPause),
		    GlobalProperty("const Input KeyEscape", &KeyEscape),
		    GlobalProperty("const Input KeySpace", &KeySpace),
		    GlobalProperty("const Input KeyPageUp", &KeyPageUp),
		    GlobalProperty("const Input KeyPageDown", &KeyPageDown),
		    GlobalProperty("const Input KeyEnd", &KeyEnd),
		    GlobalProperty("const Input KeyHome", &KeyHome),
		    GlobalProperty("const Input KeyLeft", &KeyLeft),
		    GlobalProperty("const Input KeyUp", &KeyUp),
		    GlobalProperty("const Input KeyRight", &KeyRight),
		    GlobalProperty("const Input KeyDown", &KeyDown),
		    GlobalProperty("const Input KeyPrintScreen", &KeyPrintScreen),
		    GlobalProperty("const Input KeyInsert", &KeyInsert),
		    GlobalProperty("const Input KeyDelete", &KeyDelete),
		    GlobalProperty("const Input Key0", &Key0),
		    GlobalProperty("const Input Key1", &Key1),
		    GlobalProperty("const Input Key2", &Key2),
		    GlobalProperty("const Input Key3", &Key3),
		    GlobalProperty("const Input Key4", &Key4),
		    GlobalProperty("const Input Key5", &Key5),
		    GlobalProperty("const Input Key6", &Key6),
		    GlobalProperty("const Input Key7", &Key7),
		    GlobalProperty("const Input Key8", &Key8),
		    GlobalProperty("const Input Key9", &Key9),
		    GlobalProperty("const Input KeyA", &KeyA),
		    GlobalProperty("const Input KeyB", &KeyB),
		    GlobalProperty("const Input KeyC", &KeyC),
		    GlobalProperty("const Input KeyD", &KeyD),
		    GlobalProperty("const Input KeyE", &KeyE),
		    GlobalProperty("const Input KeyF", &KeyF),
		    GlobalProperty("const Input KeyG", &KeyG),
		    GlobalProperty("const Input KeyH", &KeyH),
		    GlobalProperty("const Input KeyI", &KeyI),
		    GlobalProperty("const Input KeyJ", &KeyJ),
		    GlobalProperty("const Input KeyK", &KeyK),
		    GlobalProperty("const Input KeyL", &KeyL),
		    GlobalProperty("const Input KeyM", &KeyM),
		    GlobalProperty("const Input KeyN", &KeyN),
		    GlobalProperty("const Input KeyO", &KeyO),
		    GlobalProperty("const Input KeyP", &KeyP),
		    GlobalProperty("const Input KeyQ", &KeyQ),
		    GlobalProperty("const Input KeyR", &KeyR),
		    GlobalProperty("const Input KeyS", &KeyS),
		    GlobalProperty("const Input KeyT", &KeyT),
		    GlobalProperty("const Input KeyU", &KeyU),
		    GlobalProperty("const Input KeyV", &KeyV),
		    GlobalProperty("const Input KeyW", &KeyW),
		    GlobalProperty("const Input KeyX", &KeyX),
		    GlobalProperty("const Input KeyY", &KeyY),
		    GlobalProperty("const Input KeyZ", &KeyZ),
		    GlobalProperty("const Input KeyNum0", &KeyNum0),
		    GlobalProperty("const Input KeyNum1", &KeyNum1),
		    GlobalProperty("const Input KeyNum2", &KeyNum2),
		    GlobalProperty("const Input KeyNum3", &KeyNum3),
		    GlobalProperty("const Input KeyNum4", &KeyNum4),
		    GlobalProperty("const Input KeyNum5", &KeyNum5),
		    GlobalProperty("const Input KeyNum6", &KeyNum6),
		    GlobalProperty("const Input KeyNum7", &KeyNum7),
		    GlobalProperty("const Input KeyNum8", &KeyNum8),
		    GlobalProperty("const Input KeyNum9", &KeyNum9),
		    GlobalProperty("const Input KeyNumMultiply", &KeyNumMultiply),
		    GlobalProperty("const Input KeyNumAdd", &KeyNumAdd),
		    GlobalProperty("const Input KeyNumEnter", &KeyNumEnter),
		    GlobalProperty("const Input KeyNumSubtract", &KeyNumSubtract),
		    GlobalProperty("const Input KeyNumDecimal", &KeyNumDecimal),
		    GlobalProperty("const Input KeyNumDivide", &KeyNumDivide),
		    GlobalProperty("const Input KeyF1", &KeyF1),
		    GlobalProperty("const Input KeyF2", &KeyF2),
		    GlobalProperty("const Input KeyF3", &KeyF3),
		    GlobalProperty("const Input KeyF4", &KeyF4),
		    GlobalProperty("const Input KeyF5", &KeyF5),
		    GlobalProperty("const Input KeyF6", &KeyF6),
		    GlobalProperty("const Input KeyF7", &KeyF7),
		    GlobalProperty("const Input KeyF8", &KeyF8),
		    GlobalProperty("const Input KeyF9", &KeyF9),
		    GlobalProperty("const Input KeyF10", &KeyF10),
		    GlobalProperty("const Input KeyF11", &KeyF11),
		    GlobalProperty("const Input KeyF12", &KeyF12),
		    GlobalProperty("const Input KeyF13", &KeyF13),
		    GlobalProperty("const Input KeyF14", &KeyF14),
		    GlobalProperty("const Input KeyF15", &KeyF15),
		    GlobalProperty("const Input KeyF16", &KeyF16),
		    GlobalProperty("const Input KeyF17", &KeyF17),
		    GlobalProperty("const Input KeyF18", &KeyF18),
		    GlobalProperty("const Input KeyF19", &KeyF19),
		    GlobalProperty("const Input KeyF20", &KeyF20),
		    GlobalProperty("const Input KeyF21", &KeyF21),
		    GlobalProperty("const Input KeyF22", &KeyF22),
		    GlobalProperty("const Input KeyF23", &KeyF23),
		    GlobalProperty("const Input KeyF24", &KeyF24),
		    GlobalProperty("const Input KeyNumLock", &KeyNumLock),
		    GlobalProperty("const Input KeyLShift", &KeyLShift),
		    GlobalProperty("const Input KeyRShift", &KeyRShift),
		    GlobalProperty("const Input KeyLControl", &KeyLControl),
		    GlobalProperty("const Input KeyRControl", &KeyRControl),
		    GlobalProperty("const Input KeyLAlt", &KeyLAlt),
		    GlobalProperty("const Input KeyRAlt", &KeyRAlt),
		    GlobalProperty("const Input KeyNextTrack", &KeyNextTrack),
		    GlobalProperty("const Input KeyPreviousTrack", &KeyPreviousTrack),
		    GlobalProperty("const Input KeyStopMedia", &KeyStopMedia),
		    GlobalProperty("const Input KeyPlayPauseMedia", &KeyPlayPauseMedia),
		    GlobalProperty("const Input KeyColon_JIS", &KeyColon_JIS),
		    GlobalProperty("const Input KeySemicolon_US", &KeySemicolon_US),
		    GlobalProperty("const Input KeySemicolon_JIS", &KeySemicolon_JIS),
		    GlobalProperty("const Input KeyEqual_US", &KeyEqual_US),
		    GlobalProperty("const Input KeyComma", &KeyComma),
		    GlobalProperty("const Input KeyMinus", &KeyMinus),
		    GlobalProperty("const Input KeyPeriod", &KeyPeriod),
		    GlobalProperty("const Input KeySlash", &KeySlash),
		    GlobalProperty("const Input KeyGraveAccent", &KeyGraveAccent),
		    GlobalProperty("const Input KeyCommand", &KeyCommand),
		    GlobalProperty("const Input KeyLeftCommand", &KeyLeftCommand),
		    GlobalProperty("const Input KeyRightCommand", &KeyRightCommand),
		    GlobalProperty("const Input KeyLBracket", &KeyLBracket),
		    GlobalProperty("const Input KeyYen_JIS", &KeyYen_JIS),
		    GlobalProperty("const Input KeyBackslash_US", &KeyBackslash_US),
		    GlobalProperty("const Input KeyRBracket", &KeyRBracket),
		    GlobalProperty("const Input KeyCaret_JIS", &KeyCaret_JIS),
		    GlobalProperty("const Input KeyApostrophe_US", &KeyApostrophe_US),
		    GlobalProperty("const Input KeyUnderscore_JIS", &KeyUnderscore_JIS),
		};
		// The 3 is the two Namespace rows plus GetAllInputs. The 128 is made up of 10 digits, 26
		// letters, 16 keypad keys, 24 function keys and 52 others, so a key left out or listed
		// twice changes the total and fails the build.
		static_assert(std::size(rows) == 3 + 128, "GetAllInputs in its namespace and the 128 key constants");
		Apply(engine, rows);
	}
}
