#include <memory>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/CameraTypes.hpp"
#include "script/bindings/EnumArguments.hpp"
#include "script/bindings/ClassRows.hpp"
#include "zlv/Graphics2D.hpp"
#include "zlv/Transformer2D.hpp"

// Transformer2D, the scoped change of the 2D transform. Scripts declare one as a variable; the script engine makes it
// through a factory and releases it when the variable leaves its scope, which restores what the engine object
// changed. The handle points to a holder that owns the engine object through a shared pointer (made with its count
// in one allocation); the holder of the empty factory owns nothing.
namespace zlv::ScriptBinding
{
	namespace
	{
		using Target = Transformer2D::Target;

		struct Transformer2DHolder
		{
			std::shared_ptr<Transformer2D> transformer;
		};

		// A script enum is 32 bits, the engine's target one byte: 0 to 3 only.
		[[nodiscard]] bool TargetFits(const int32 target)
		{
			return EnumArgumentFits(target, Target::SetCamera, "Transformer2D", "Transformer2D::Target");
		}

		Transformer2DHolder* Transformer2D_Factory()
		{
			return new Transformer2DHolder{};
		}

		// This form transforms the cursor as well.
		Transformer2DHolder* Transformer2D_Factory(const Mat3x2& transform, const int32 target)
		{
			if (!TargetFits(target))
			{
				return nullptr;
			}
			return new Transformer2DHolder{
			    std::make_shared<Transformer2D>(transform, TransformCursor::Yes, static_cast<Target>(target))};
		}

		Transformer2DHolder* Transformer2D_Factory(const Mat3x2& transform, const bool transformCursor, const int32 target)
		{
			if (!TargetFits(target))
			{
				return nullptr;
			}
			return new Transformer2DHolder{
			    std::make_shared<Transformer2D>(transform, TransformCursor{transformCursor}, static_cast<Target>(target))};
		}

		Transformer2DHolder* Transformer2D_Factory(const Mat3x2& transform, const Mat3x2& cursorTransform, const int32 target)
		{
			if (!TargetFits(target))
			{
				return nullptr;
			}
			return new Transformer2DHolder{
			    std::make_shared<Transformer2D>(transform, cursorTransform, static_cast<Target>(target))};
		}

		// The camera's matrix for the current render target, pushed onto the camera transform with the cursor.
		Transformer2DHolder* Camera2D_createTransformer(const Camera2D* camera)
		{
			const CameraReading reading{camera};
			const Mat3x2 transform = reading.get().getMat3x2(Graphics2D::GetRenderTargetSize());
			return new Transformer2DHolder{std::make_shared<Transformer2D>(transform, TransformCursor::Yes, Target::PushCamera)};
		}

		// The last reference destroys the engine object, which sets back the saved transforms.
		void Transformer2D_Release(Transformer2DHolder* holder)
		{
			delete holder;
		}
	}

	void BindTransformer2D(asIScriptEngine* engine)
	{
		const ClassRows<Transformer2DHolder> transformer{"Transformer2D"};
		const ClassRows<Camera2D> camera{"Camera2D"};
		const Row rows[] = {
		    Namespace("Transformer2D"),
		    Enum("Target"),
		    EnumValue("Target", "PushLocal", static_cast<int32>(Target::PushLocal)),
		    EnumValue("Target", "PushCamera", static_cast<int32>(Target::PushCamera)),
		    EnumValue("Target", "SetLocal", static_cast<int32>(Target::SetLocal)),
		    EnumValue("Target", "SetCamera", static_cast<int32>(Target::SetCamera)),
		    Namespace(""),

		    transformer.factory<Transformer2DHolder* (*)(), &Transformer2D_Factory>("Transformer2D@ f()"),
		    transformer.factory<Transformer2DHolder* (*)(const Mat3x2&, int32), &Transformer2D_Factory>("Transformer2D@ f(const Mat3x2& in, Transformer2D::Target)"),
		    transformer.factory<Transformer2DHolder* (*)(const Mat3x2&, bool, int32), &Transformer2D_Factory>("Transformer2D@ f(const Mat3x2& in, bool transformCursor = TransformCursor::No, "
		        "Transformer2D::Target target = Transformer2D::Target::PushLocal) explicit"),
		    transformer.factory<Transformer2DHolder* (*)(const Mat3x2&, const Mat3x2&, int32), &Transformer2D_Factory>("Transformer2D@ f(const Mat3x2& in, const Mat3x2& in, Transformer2D::Target target = "
		        "Transformer2D::Target::PushLocal)"),
		    transformer.objectBehaviour<&Transformer2D_Release>(asBEHAVE_RELEASE, "void f()"),

		    camera.method<&Camera2D_createTransformer>("Transformer2D@ createTransformer() const"),
		};
		Apply(engine, rows);
	}
}
