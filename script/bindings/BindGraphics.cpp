#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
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
		    Function<&Graphics::SetVSyncEnabled>("void SetVSyncEnabled(bool)"),
		    Function<&Graphics::IsVSyncEnabled>("bool IsVSyncEnabled()"),
		    Namespace(""),
		};
		Apply(engine, rows);
	}

	void BindGraphics2D(asIScriptEngine* engine)
	{
		const Row rows[] = {
		    Namespace("Graphics2D"),
		    Function<&Graphics2D::GetColorMul>("Float4 GetColorMul()"),
		    Function<&Graphics2D::GetColorAdd>("Float4 GetColorAdd()"),
		    Function<&Graphics2D::SetScissorRect>("void SetScissorRect(const Rect& in)"),
		    Function<&Graphics2D::GetScissorRect>("Rect GetScissorRect()"),
		    Function<&Graphics2D::GetLocalTransform>("const Mat3x2& GetLocalTransform()"),
		    Function<&Graphics2D::GetCameraTransform>("const Mat3x2& GetCameraTransform()"),
		    Function<&Graphics2D::GetMaxScaling>("float GetMaxScaling()"),
		    Function<&Graphics2D::GetRenderTargetSize>("Point GetRenderTargetSize()"),
		    Function<&Graphics2D::Flush>("void Flush()"),
		    Namespace(""),
		};
		Apply(engine, rows);
	}
}
