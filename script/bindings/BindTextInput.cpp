#include <cstddef>
#include <utility>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "zlv/SimpleGUI.hpp"
#include "zlv/TextInput.hpp"

// Keyboard text entry: the control-character flags, this frame's typed text applied to a String, the IME's
// composition, and TextEditState, the state of one text box.
//
// Script frames hold values in 4-byte steps, so a TextEditState or a String there may sit off its C++ alignment.
// The engine's own functions that build or change them (the stopwatches, the text input) work on an aligned copy
// here, which then goes back into the script's object.
namespace zlv::ScriptBinding
{
	namespace ScriptTextInput
	{
		size_t UpdateText(String& text, const size_t cursor, const TextInputMode mode)
		{
			String aligned = text;
			const size_t result = TextInput::UpdateText(aligned, cursor, mode);
			text = std::move(aligned);
			return result;
		}

		void UpdateText(String& text, const TextInputMode mode)
		{
			String aligned = text;
			TextInput::UpdateText(aligned, mode);
			text = std::move(aligned);
		}
	}

	namespace ScriptTextEditState
	{
		static_assert(sizeof(TextEditState) == 144);
		static_assert(offsetof(TextEditState, cursorPos) == 32 && offsetof(TextEditState, active) == 40 &&
		              offsetof(TextEditState, enterKey) == 43 && offsetof(TextEditState, leftPressStopwatch) == 48 &&
		              offsetof(TextEditState, rightPressStopwatch) == 80 && offsetof(TextEditState, cursorStopwatch) == 112);

		// Empty text, caret 0, the flags false, the stopwatches reset.
		void DefaultConstruct(void* memory)
		{
			const TextEditState fresh;
			new (memory) TextEditState(fresh);
		}

		// The caret after the last character, the flags false, the stopwatches reset.
		void Construct(const String& text, void* memory)
		{
			const TextEditState fresh{String{text}};
			new (memory) TextEditState(fresh);
		}

		// The engine's clear: the text emptied, the caret at 0, each stopwatch reset; the flags stay.
		void Clear(TextEditState* self)
		{
			self->text.clear();
			self->cursorPos = 0;
			for (Stopwatch* stopwatch : {&self->leftPressStopwatch, &self->rightPressStopwatch, &self->cursorStopwatch})
			{
				Stopwatch aligned = *stopwatch;
				aligned.reset();
				*stopwatch = aligned;
			}
		}
	}

	void BindTextInputMode(asIScriptEngine* engine)
	{
		constexpr const char* T = "TextInputMode";
		const Row rows[] = {
		    EnumValue(T, "DenyControl", TextInputMode::DenyControl),
		    EnumValue(T, "AllowEnter", TextInputMode::AllowEnter),
		    EnumValue(T, "AllowTab", TextInputMode::AllowTab),
		    EnumValue(T, "AllowBackSpace", TextInputMode::AllowBackSpace),
		    EnumValue(T, "AllowDelete", TextInputMode::AllowDelete),
		    EnumValue(T, "AllowEnterTab", TextInputMode::AllowEnterTab),
		    EnumValue(T, "AllowEnterBackSpace", TextInputMode::AllowEnterBackSpace),
		    EnumValue(T, "AllowEnterBackSpaceDelete", TextInputMode::AllowEnterBackSpaceDelete),
		    EnumValue(T, "AllowTabBackSpace", TextInputMode::AllowTabBackSpace),
		    EnumValue(T, "AllowTabBackSpaceDelete", TextInputMode::AllowTabBackSpaceDelete),
		    EnumValue(T, "AllowBackSpaceDelete", TextInputMode::AllowBackSpaceDelete),
		    EnumValue(T, "AllowEnterTabBackSpace", TextInputMode::AllowEnterTabBackSpace),
		    EnumValue(T, "AllowEnterTabBackSpaceDelete", TextInputMode::AllowEnterTabBackSpaceDelete),
		    EnumValue(T, "Default", TextInputMode::Default),
		};
		Apply(engine, rows);
	}

	void BindTextInput(asIScriptEngine* engine)
	{
		const Row rows[] = {
		    Namespace("TextInput"),
		    Function<&TextInput::GetRawInput>("String GetRawInput()"),
		    Function<size_t (*)(String&, size_t, TextInputMode), &ScriptTextInput::UpdateText>(
		        "size_t UpdateText(String& inout, size_t, TextInputMode mode = TextInputMode::Default)"),
		    Function<void (*)(String&, TextInputMode), &ScriptTextInput::UpdateText>(
		        "void UpdateText(String& inout, TextInputMode mode = TextInputMode::Default)"),
		    Function<&TextInput::GetEditingText>("String GetEditingText()"),
		    Namespace(""),
		};
		Apply(engine, rows);
	}

	void BindTextEditState(asIScriptEngine* engine)
	{
		const ClassRows<TextEditState> state{"TextEditState"};
		const Row rows[] = {
		    state.property("String text", offsetof(TextEditState, text)),
		    state.property("size_t cursorPos", offsetof(TextEditState, cursorPos)),
		    state.property("bool active", offsetof(TextEditState, active)),
		    state.property("bool textChanged", offsetof(TextEditState, textChanged)),
		    state.property("bool tabKey", offsetof(TextEditState, tabKey)),
		    state.property("bool enterKey", offsetof(TextEditState, enterKey)),
		    state.property("Stopwatch leftPressStopwatch", offsetof(TextEditState, leftPressStopwatch)),
		    state.property("Stopwatch rightPressStopwatch", offsetof(TextEditState, rightPressStopwatch)),
		    state.property("Stopwatch cursorStopwatch", offsetof(TextEditState, cursorStopwatch)),
		    state.behaviour<&ScriptTextEditState::DefaultConstruct>(asBEHAVE_CONSTRUCT, "void f()"),
		    state.copyConstructor("void f(const TextEditState& in)"),
		    state.behaviour<&ScriptTextEditState::Construct>(asBEHAVE_CONSTRUCT, "void f(const String& in) explicit"),
		    state.destructor("void f()"),
		    // The copy assignment the type's flags promise: `a = b` copies the text and the stopwatches.
		    state.assign("TextEditState& opAssign(const TextEditState& in)"),
		    // Not const: clearing empties the text.
		    state.method<&ScriptTextEditState::Clear>("void clear()"),
		};
		Apply(engine, rows);
	}
}
