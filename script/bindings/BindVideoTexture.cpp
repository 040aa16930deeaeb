#include <vector>
#include "script/bindings/Bindings.hpp"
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

		void Construct(const String& path, const bool loop, const int32 desc, void* memory)
		{
			MoveInto(VideoTexture{FilePathView{path}, Loop{loop}, TextureAccess::DescOf(desc)}, memory);
		}

		// Replaces the handle's own pointer (a const member of a mutable one): on a copy that is moved back.
		void Release(VideoTexture* self)
		{
			AlignedInPlace<VideoTexture> video(self);
			video.get().release();
		}

		bool NotEmpty(const VideoTexture* self)
		{
			TextureAccess::Bytes<VideoTexture> video(self);
			return static_cast<bool>(video.get());
		}
	}

	void BindVideoTexture(asIScriptEngine* engine)
	{
		using namespace ScriptVideoTexture;
		using V = VideoTexture;
		constexpr asDWORD OBJLAST = asCALL_CDECL_OBJLAST;
		constexpr asDWORD G = asCALL_GENERIC;
		constexpr const char* T = "VideoTexture";
		std::vector<Row> rows = {
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f()", HandleDefaultConstructor<V>(), OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const VideoTexture& in)", HandleCopyConstructor<V>(), OBJLAST),
		    Behaviour(T, asBEHAVE_DESTRUCT, "void f()", HandleDestructor<V>(), OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT,
		              "void f(const String& in, bool loop = Loop::Yes, TextureDesc = TextureDesc::Unmipped) explicit",
		              asFUNCTIONPR(ScriptVideoTexture::Construct, (const String&, bool, int32, void*), void), OBJLAST),
		    Method(T, "VideoTexture& opAssign(const VideoTexture& in)", HandleAssignment<V>(), OBJLAST),
		    Method(T, "bool opImplConv() const", asFUNCTIONPR(NotEmpty, (const V*), bool), OBJLAST),
		    Method(T, "bool isEmpty() const", HandleMethod<&V::isEmpty>(), G),
		    Method(T, "void release() const", asFUNCTIONPR(Release, (V*), void), OBJLAST),
		    Method(T, "void advance(double deltaTimeSec = Scene::DeltaTime()) const", HandleMethod<&V::advance>(), G),
		    Method(T, "void reset() const", HandleMethod<&V::reset>(), G),
		    Method(T, "bool isLoop() const", HandleMethod<&V::isLoop>(), G),
		    Method(T, "double posSec() const", HandleMethod<&V::posSec>(), G),
		    Method(T, "double lengthSec() const", HandleMethod<&V::lengthSec>(), G),
		    Method(T, "void setPosSec(double) const", HandleMethod<&V::setPosSec>(), G),
		    Method(T, "const Texture& getTexture() const", HandleMethod<&V::getTexture>(), G),
		    Method(T, "const Texture& opImplConv() const", HandleMethod<&V::getTexture>(), G),
		};
		AppendTextureRows<V>(rows, T, false);
		rows.push_back(Method(T, "void swap(VideoTexture& inout)", HandleSwap<V>(), OBJLAST));
		Apply(engine, rows);
	}
}
