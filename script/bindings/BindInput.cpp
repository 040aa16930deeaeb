#include <cstddef>
#include <utility>
#include "script/bindings/Bindings.hpp"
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
		static_assert(sizeof(Input) == 4);

		// Built in a frame of the engine's own, then moved into the script's return slot.
		String Input_name(const Input& self)
		{
			String name = self.name();
			return String(std::move(name));
		}

		bool Input_opEquals(const Input& other, const Input* self)
		{
			return (*self == other);
		}

		int32 Input_opCmp(const Input& other, const Input* self)
		{
			return self->compare(other);
		}

		CScriptArray* Keyboard_GetAllInputs()
		{
			return MakeInputArray(Keyboard::GetAllInputs());
		}
	}

	void BindInput(asIScriptEngine* engine)
	{
		constexpr asDWORD OBJLAST = asCALL_CDECL_OBJLAST;
		constexpr asDWORD THIS = asCALL_THISCALL;
		constexpr const char* T = "Input";

		const Row rows[] = {
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f()", ZeroConstructor<Input>(), OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const Input &in)", CopyConstructor<Input>(), OBJLAST),
		    Method(T, "uint8 code() const", asMETHODPR(Input, code, () const, uint8), THIS),
		    Method(T, "uint8 playerIndex() const", asMETHODPR(Input, playerIndex, () const, uint8), THIS),
		    Method(T, "String name() const", asFUNCTIONPR(Input_name, (const Input&), String), asCALL_CDECL_OBJFIRST),
		    // The per-frame queries run in every frame of a script's loop, often many times: through the generic
		    // convention a call costs well under half of what the library's native x86-64 call costs here (measured
		    // in the script engine benchmark: about 24 against 60 ns).
		    Method(T, "bool down() const", GenericMethod<bool (Input::*)() const, &Input::down>(), asCALL_GENERIC),
		    Method(T, "bool pressed() const", GenericMethod<bool (Input::*)() const, &Input::pressed>(), asCALL_GENERIC),
		    Method(T, "bool up() const", GenericMethod<bool (Input::*)() const, &Input::up>(), asCALL_GENERIC),
		    Method(T, "Duration pressedDuration() const", asMETHODPR(Input, pressedDuration, () const, Duration), THIS),
		    Method(T, "uint32 asUint32() const", asMETHODPR(Input, asUint32, () const, uint32), THIS),
		    Method(T, "bool opEquals(const Input& in) const", asFUNCTIONPR(Input_opEquals, (const Input&, const Input*), bool),
		           OBJLAST),
		    Method(T, "int32 opCmp(const Input& in) const", asFUNCTIONPR(Input_opCmp, (const Input&, const Input*), int32),
		           OBJLAST),
		};
		static_assert(std::size(rows) == 12, "two constructors and ten methods");
		Apply(engine, rows);
	}

#define ZELVO_KEY(name) GlobalProperty("const Input " #name, &name)

	void BindKeyboard(asIScriptEngine* engine)
	{
		const Row rows[] = {
		    Namespace("Keyboard"),
		    GlobalFunction("Array<Input>@ GetAllInputs()", asFUNCTIONPR(Keyboard_GetAllInputs, (), CScriptArray*)),
		    Namespace(""),

		    ZELVO_KEY(KeyCancel), ZELVO_KEY(KeyBackspace), ZELVO_KEY(KeyTab), ZELVO_KEY(KeyClear), ZELVO_KEY(KeyEnter),
		    ZELVO_KEY(KeyShift), ZELVO_KEY(KeyControl), ZELVO_KEY(KeyAlt), ZELVO_KEY(KeyPause), ZELVO_KEY(KeyEscape),
		    ZELVO_KEY(KeySpace), ZELVO_KEY(KeyPageUp), ZELVO_KEY(KeyPageDown), ZELVO_KEY(KeyEnd), ZELVO_KEY(KeyHome),
		    ZELVO_KEY(KeyLeft), ZELVO_KEY(KeyUp), ZELVO_KEY(KeyRight), ZELVO_KEY(KeyDown),
		    ZELVO_KEY(KeyPrintScreen), ZELVO_KEY(KeyInsert), ZELVO_KEY(KeyDelete),
		    ZELVO_KEY(Key0), ZELVO_KEY(Key1), ZELVO_KEY(Key2), ZELVO_KEY(Key3), ZELVO_KEY(Key4),
		    ZELVO_KEY(Key5), ZELVO_KEY(Key6), ZELVO_KEY(Key7), ZELVO_KEY(Key8), ZELVO_KEY(Key9),
		    ZELVO_KEY(KeyA), ZELVO_KEY(KeyB), ZELVO_KEY(KeyC), ZELVO_KEY(KeyD), ZELVO_KEY(KeyE), ZELVO_KEY(KeyF),
		    ZELVO_KEY(KeyG), ZELVO_KEY(KeyH), ZELVO_KEY(KeyI), ZELVO_KEY(KeyJ), ZELVO_KEY(KeyK), ZELVO_KEY(KeyL),
		    ZELVO_KEY(KeyM), ZELVO_KEY(KeyN), ZELVO_KEY(KeyO), ZELVO_KEY(KeyP), ZELVO_KEY(KeyQ), ZELVO_KEY(KeyR),
		    ZELVO_KEY(KeyS), ZELVO_KEY(KeyT), ZELVO_KEY(KeyU), ZELVO_KEY(KeyV), ZELVO_KEY(KeyW), ZELVO_KEY(KeyX),
		    ZELVO_KEY(KeyY), ZELVO_KEY(KeyZ),
		    ZELVO_KEY(KeyNum0), ZELVO_KEY(KeyNum1), ZELVO_KEY(KeyNum2), ZELVO_KEY(KeyNum3), ZELVO_KEY(KeyNum4),
		    ZELVO_KEY(KeyNum5), ZELVO_KEY(KeyNum6), ZELVO_KEY(KeyNum7), ZELVO_KEY(KeyNum8), ZELVO_KEY(KeyNum9),
		    ZELVO_KEY(KeyNumMultiply), ZELVO_KEY(KeyNumAdd), ZELVO_KEY(KeyNumEnter), ZELVO_KEY(KeyNumSubtract),
		    ZELVO_KEY(KeyNumDecimal), ZELVO_KEY(KeyNumDivide),
		    ZELVO_KEY(KeyF1), ZELVO_KEY(KeyF2), ZELVO_KEY(KeyF3), ZELVO_KEY(KeyF4), ZELVO_KEY(KeyF5), ZELVO_KEY(KeyF6),
		    ZELVO_KEY(KeyF7), ZELVO_KEY(KeyF8), ZELVO_KEY(KeyF9), ZELVO_KEY(KeyF10), ZELVO_KEY(KeyF11),
		    ZELVO_KEY(KeyF12), ZELVO_KEY(KeyF13), ZELVO_KEY(KeyF14), ZELVO_KEY(KeyF15), ZELVO_KEY(KeyF16),
		    ZELVO_KEY(KeyF17), ZELVO_KEY(KeyF18), ZELVO_KEY(KeyF19), ZELVO_KEY(KeyF20), ZELVO_KEY(KeyF21),
		    ZELVO_KEY(KeyF22), ZELVO_KEY(KeyF23), ZELVO_KEY(KeyF24),
		    ZELVO_KEY(KeyNumLock),
		    ZELVO_KEY(KeyLShift), ZELVO_KEY(KeyRShift), ZELVO_KEY(KeyLControl), ZELVO_KEY(KeyRControl),
		    ZELVO_KEY(KeyLAlt), ZELVO_KEY(KeyRAlt),
		    ZELVO_KEY(KeyNextTrack), ZELVO_KEY(KeyPreviousTrack), ZELVO_KEY(KeyStopMedia), ZELVO_KEY(KeyPlayPauseMedia),
		    ZELVO_KEY(KeyColon_JIS), ZELVO_KEY(KeySemicolon_US), ZELVO_KEY(KeySemicolon_JIS), ZELVO_KEY(KeyEqual_US),
		    ZELVO_KEY(KeyComma), ZELVO_KEY(KeyMinus), ZELVO_KEY(KeyPeriod), ZELVO_KEY(KeySlash), ZELVO_KEY(KeyGraveAccent),
		    ZELVO_KEY(KeyCommand), ZELVO_KEY(KeyLeftCommand), ZELVO_KEY(KeyRightCommand),
		    ZELVO_KEY(KeyLBracket), ZELVO_KEY(KeyYen_JIS), ZELVO_KEY(KeyBackslash_US), ZELVO_KEY(KeyRBracket),
		    ZELVO_KEY(KeyCaret_JIS), ZELVO_KEY(KeyApostrophe_US), ZELVO_KEY(KeyUnderscore_JIS),
		};
		static_assert(std::size(rows) == 3 + 128, "GetAllInputs in its namespace and the 128 key constants");
		Apply(engine, rows);
	}

#undef ZELVO_KEY
}
