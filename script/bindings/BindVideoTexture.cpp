#include <vector>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "script/bindings/TextureRows.hpp"
#include "zlv/VideoTexture.hpp"

// VideoTexture: a video played into a texture. Copies share the player, so advancing one moves them all; the
// queries and draws apply to the frame shown now (TextureRows.hpp, bound to VideoTexture's own members).
namespace zlv::ScriptBinding
{
	namespace ScriptVideoTexture
	{
		static_assert(sizeof(VideoTexture) == 16);

		void ConstructPath(const String& path, const bool loop, const int32 desc, void* memory)
		{
			MoveInto(VideoTexture{FilePathView{path}, Loop{loop}, HeldAccess::DescOf(desc)}, memory);
		}

		// Replaces the handle's own pointer (a const member of a mutable one): on a copy that is moved back.
		void Release(VideoTexture* self)
		{
			AlignedInPlace<VideoTexture> video(self);
			video.get().release();
		}

		bool NotEmpty(const VideoTexture* self)
		{
			HeldAccess::Bytes<VideoTexture> video(self);
			return static_cast<bool>(video.get());
		}
	}

	void BindVideoTexture(asIScriptEngine* engine)
	{
		using namespace ScriptVideoTexture;
		using V = VideoTexture;
		const ClassRows<V> video{"VideoTexture"};
		std::vector<Row> rows = {
		    video.constructor<>("void f()"),
		    video.copyConstructor("void f(const VideoTexture& in)"),
		    video.destructor("void f()"),
		    video.behaviour<&ConstructPath>(
		        asBEHAVE_CONSTRUCT,
		        "void f(const String& in, bool loop = Loop::Yes, TextureDesc = TextureDesc::Unmipped) explicit"),
		    video.method<&AssignAligned<V>>("VideoTexture& opAssign(const VideoTexture& in)"),
		    video.method<&NotEmpty>("bool opImplConv() const"),
		    video.method<&V::isEmpty>("bool isEmpty() const"),
		    video.method<&Release>("void release() const"),
		    video.method<&V::advance>("void advance(double deltaTimeSec = Scene::DeltaTime()) const"),
		    video.method<&V::reset>("void reset() const"),
		    video.method<&V::isLoop>("bool isLoop() const"),
		    video.method<&V::posSec>("double posSec() const"),
		    video.method<&V::lengthSec>("double lengthSec() const"),
		    video.method<&V::setPosSec>("void setPosSec(double) const"),
		    video.method<&V::getTexture>("const Texture& getTexture() const"),
		    video.method<&V::getTexture>("const Texture& opImplConv() const"),
		};
		const TextureRows<V> shared{video, rows};
		shared.handleRows();
		shared.add(video.method<&HeldAccess::Swap<V>>("void swap(VideoTexture& inout)"));
		Apply(engine, rows);
	}
}
