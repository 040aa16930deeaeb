#include "script/bindings/Bindings.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "zlv/Graphics.hpp"
#include "zlv/Graphics2D.hpp"

// The renderer's frame setting (vertical sync) and the 2D renderer's current state: colour multiplier and addend,
// scissor rectangle, transforms, render-target size and the flush of the recorded 2D commands.
namespace zlv::ScriptBinding
{
	void BindGraphics(asIScriptEngine* engine)
	{
		const Row rows[] = {
		    Namespace("Graphics"),
		    GlobalFunction("void SetVSyncEnabled(bool)", asFUNCTIONPR(Graphics::SetVSyncEnabled, (bool), void)),
		    GlobalFunction("bool IsVSyncEnabled()", asFUNCTIONPR(Graphics::IsVSyncEnabled, (), bool)),
		    Namespace(""),
		};
		Apply(engine, rows);
	}

	void BindGraphics2D(asIScriptEngine* engine)
	{
		const Row rows[] = {
		    Namespace("Graphics2D"),
		    GlobalFunction("Float4 GetColorMul()", asFUNCTIONPR(Graphics2D::GetColorMul, (), Float4)),
		    GlobalFunction("Float4 GetColorAdd()", asFUNCTIONPR(Graphics2D::GetColorAdd, (), Float4)),
		    GlobalFunction("void SetScissorRect(const Rect& in)", asFUNCTIONPR(Graphics2D::SetScissorRect, (const Rect&), void)),
		    GlobalFunction("Rect GetScissorRect()", asFUNCTIONPR(Graphics2D::GetScissorRect, (), Rect)),
		    GlobalFunction("const Mat3x2& GetLocalTransform()", asFUNCTIONPR(Graphics2D::GetLocalTransform, (), const Mat3x2&)),
		    GlobalFunction("const Mat3x2& GetCameraTransform()", asFUNCTIONPR(Graphics2D::GetCameraTransform, (), const Mat3x2&)),
		    GlobalFunction("float GetMaxScaling()", asFUNCTIONPR(Graphics2D::GetMaxScaling, (), float)),
		    GlobalFunction("Point GetRenderTargetSize()", asFUNCTIONPR(Graphics2D::GetRenderTargetSize, (), Point)),
		    GlobalFunction("void Flush()", asFUNCTIONPR(Graphics2D::Flush, (), void)),
		    Namespace(""),
		};
		Apply(engine, rows);
	}
}
