// The input, system and print declarations as the script engine holds them, in registration order, written as they
// are registered.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "DeclarationChecks.hpp"
#include "ServiceDeclarations.hpp"

namespace zlv::test::ServiceBindingDeclarationTests
{
	namespace
	{
		using namespace DeclarationChecks;
		using namespace ServiceDeclarations;

		// A run of functions in a namespace that other groups add to as well: each found by its declaration, one
		// right after the other in registration order.
		void ExpectFunctionRun(const char* nameSpace, const std::vector<std::string>& declarations)
		{
			using namespace AngelScript;
			asIScriptEngine* engine = Script::GetEngine();
			// ASSERT leaves only this helper, so a calling test goes on with its next statement.
			ASSERT_NE(engine, nullptr);
			std::vector<const asIScriptFunction*> found;
			// The default namespace is a setting of the shared engine. It decides where the
			// lookups by declaration search, and it has to be put back afterwards so that other
			// lookups are not affected.
			engine->SetDefaultNamespace(nameSpace);
			for (const std::string& declaration : declarations)
			{
				// A null is stored too, so that found[k] and declarations[k] stay in step.
				found.push_back(engine->GetGlobalFunctionByDecl(declaration.c_str()));
				// EXPECT rather than ASSERT: returning from here would skip the reset of the
				// namespace.
				EXPECT_NE(found.back(), nullptr) << nameSpace << "::" << declaration;
			}
			engine->SetDefaultNamespace("");
			asUINT first = 0;
			// Finds where the run starts by walking the engine's global functions in index order.
			// front() needs at least one declaration in the list. Without a match, `first` ends at
			// the function count, past the last valid index.
			while ((first < engine->GetGlobalFunctionCount()) && (engine->GetGlobalFunctionByIndex(first) != found.front()))
			{
				++first;
			}
			// Checks that the run has no gaps: if the first function has index 40, the third must
			// have index 42. A function registered in between, or two in swapped order, fails here
			// even though each was found by its declaration.
			for (size_t k = 0; k < found.size(); ++k)
			{
				EXPECT_EQ(engine->GetGlobalFunctionByIndex(first + static_cast<asUINT>(k)), found[k])
				    << nameSpace << "::" << declarations[k] << " is not registered at place " << k;
			}
		}
	}

	TEST(ServiceBindingDeclarations, InputAndDevices)
	{
		// The lists hold the properties, then the constructors, written as `void f(...)`, then the
		// methods. Input shows scripts no properties, so its code and player index are reached
		// through const methods.
		ExpectDeclarations("Input", {}, {"void f()", "void f(const Input &in)"},
		                   {
		                       "uint8 code() const",
		                       "uint8 playerIndex() const",
		                       "String name() const",
		                       "bool down() const",
		                       "bool pressed() const",
		                       "bool up() const",
		                       "Duration pressedDuration() const",
		                       "uint32 asUint32() const",
		                       "bool opEquals(const Input& in) const",
		                       "int32 opCmp(const Input& in) const",
		                   },
		                   {});
		ExpectNamespaceFunctions("Keyboard", {"Array<Input>@ GetAllInputs()"});
		ExpectNamespaceFunctions("Mouse", {"Array<Input>@ GetAllInputs()", "double Wheel()", "double WheelH()"});

		ExpectDeclarations("XInputVibration", {"double leftMotor", "double rightMotor"}, {"void f()"}, {}, {});
		// The call operator takes an index and gives a const reference to an XInput_impl. Scripts
		// can therefore call only const methods on the result, which is why even setVibration and
		// stopVibration below are declared const.
		ExpectDeclarations("XInput_helper", {}, {}, {"const XInput_impl& opCall(size_t) const"}, {});
		// The constructor is explicit, so a plain number does not turn into a controller by
		// itself, while opImplConv lets a controller stand as a condition. The default threshold
		// of 0.2 is part of the declaration, so changing it in the binding means changing it here.
		ExpectDeclarations("XInput_impl",
		                   {
		                       "uint32 playerIndex", "Input buttonUp", "Input buttonDown", "Input buttonLeft",
		                       "Input buttonRight", "Input buttonStart", "Input buttonMenu", "Input buttonBack",
		                       "Input buttonView", "Input buttonLThumb", "Input buttonRThumb", "Input buttonLB",
		                       "Input buttonRB", "Input buttonA", "Input buttonB", "Input buttonX", "Input buttonY",
		                       "double leftTrigger", "double rightTrigger", "double leftThumbX", "double leftThumbY",
		                       "double rightThumbX", "double rightThumbY",
		                   },
		                   {"void f(size_t) explicit"},
		                   {
		                       "bool isConnected() const",
		                       "bool opImplConv() const",
		                       "Optional<int32> leftThumbD4(double threshold = 0.2) const",
		                       "Optional<int32> leftThumbD8(double threshold = 0.2) const",
		                       "Optional<int32> rightThumbD4(double threshold = 0.2) const",
		                       "Optional<int32> rightThumbD8(double threshold = 0.2) const",
		                       "void setVibration(const XInputVibration& in) const",
		                       "const XInputVibration& getVibration() const",
		                       "void stopVibration() const",
		                       "void pauseVibration() const",
		                       "void resumeVibration() const",
		                   },
		                   {});
	}

	TEST(ServiceBindingDeclarations, SystemAndThreading)
	{
		ExpectNamespaceFunctions("Threading", {"size_t GetConcurrency()"});
		// Checked as a run because the namespace is shared with other groups, whose functions may
		// stand before or after these. Sleep has two overloads, which the full declarations tell
		// apart.
		ExpectFunctionRun("System", {
		                                       "bool Update()",
		                                       "void Exit()",
		                                       "void SetTerminationTriggers(uint32)",
		                                       "uint32 GetTerminationTriggers()",
		                                       "uint32 GetUserActions()",
		                                       "void Sleep(int32)",
		                                       "void Sleep(const Duration& in)",
		                                       "bool LaunchBrowser(const String& in)",
		                                       "bool ShowInFileManager(const String& in)",
		                                   });
	}

	TEST(ServiceBindingDeclarations, PrintAndSayBuffers)
	{
		for (const char* buffer : {"PrintBuffer", "SayBuffer"})
		{
			// A std::string is needed here, since two C strings cannot be joined with +.
			const std::string name = buffer;
			// Both buffers must offer the same pair of operators. The one for String returns a
			// reference, the one for `?`, which takes a value of any type, returns a handle;
			// either way the next << in a chain has a buffer to work on.
			ExpectDeclarations(buffer, {}, {},
			                   {
			                       name + "& opShl(const String&in text)",
			                       name + "@ opShl(const ?&in)",
			                   },
			                   {});
		}
		// The operators are const and return a handle to a buffer instead of the object itself, so
		// the first << in a chain moves on to PrintBuffer and later ones use the buffer's own
		// operators.
		ExpectDeclarations("Print_impl", {}, {},
		                   {"PrintBuffer@ opShl(const String&in text) const", "PrintBuffer@ opShl(const ?&in) const"}, {});
		// The same shape as above, but the chain has to continue on a SayBuffer; a PrintBuffer
		// here would send the rest of the text to the wrong kind of buffer.
		ExpectDeclarations("Say_impl", {}, {},
		                   {"SayBuffer@ opShl(const String&in text) const", "SayBuffer@ opShl(const ?&in) const"}, {});
	}
}
