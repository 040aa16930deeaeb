#pragma once
// The registration groups, one per script type or API family, in the order the script host runs them. The
// declarations of the group functions (Bindings.hpp) and the order the host runs them in (BindingOrder.cpp) both come
// from this list: a new group is one row here plus its own Bind<Group>.cpp.
//
// X(function): the group's function `void function(asIScriptEngine*)`. The first three rows declare every type, so
// that each later group may name any of them.
#define ZELVO_SCRIPT_BINDING_GROUPS(X) \
	X(BindArray)                    /* the template type Array<T> and its funcdef less */ \
	X(BindGrid)                     /* the template type Grid<T> */ \
	X(BindAllTypes)                 /* every other type, enum and typedef, declared without members */ \
	X(BindYesNo)                    /* the yes/no flag namespaces */ \
	X(BindNamedParameter)           /* the named parameters of namespace Arg */ \
	X(BindUtility)                  /* numeric utility functions and std::swap */ \
	X(BindChar32)                   /* char32 operators and character classification */ \
	X(BindString)                   /* the string factory and String */ \
	X(BindNone)                     /* None_t and the constants none and unspecified */ \
	X(BindOptional)                 /* Optional<T> */ \
	X(BindFloatingPoint)            /* floating-point classification */ \
	X(BindBitCast)                  /* bit casts between floating-point and integer */ \
	X(BindParse)                    /* parsing functions */ \
	X(BindDuration)                 /* Duration */ \
	X(BindDate)                     /* Date */ \
	X(BindDateTime)                 /* DateTime */ \
	X(BindTime)                     /* namespace Time */ \
	X(BindStopwatch)                /* Stopwatch */ \
	X(BindVariableSpeedStopwatch)   /* VariableSpeedStopwatch */ \
	X(BindTimer)                    /* Timer */ \
	X(BindProfiler)                 /* namespace Profiler */ \
	X(BindMillisecClock)            /* MillisecClock */ \
	X(BindMicrosecClock)            /* MicrosecClock */ \
	X(BindRDTSCClock)               /* RDTSCClock */ \
	X(BindTextEncoding)             /* enum TextEncoding */ \
	X(BindOpenMode)                 /* enum OpenMode */ \
	X(BindTextReader)               /* TextReader */ \
	X(BindTextWriter)               /* TextWriter and TextWriterBuffer */ \
	X(BindINI)                      /* INI */ \
	X(BindSpecialFolder)            /* enum SpecialFolder */ \
	X(BindCopyOption)               /* enum CopyOption */ \
	X(BindFileSystem)               /* namespace FileSystem */ \
	X(BindResource)                 /* the function Resource */ \
	X(BindMathConstants)            /* mathematical constants */ \
	X(BindMath)                     /* namespace Math */ \
	X(BindEasing)                   /* easing functions */ \
	X(BindPeriodic)                 /* namespace Periodic */ \
	X(BindPrimeNumber)              /* prime-number functions */ \
	X(BindColor)                    /* Color */ \
	X(BindColorF)                   /* ColorF */ \
	X(BindHSV)                      /* HSV */ \
	X(BindPalette)                  /* namespace Palette */ \
	X(BindPoint)                    /* Point */ \
	X(BindVec2)                     /* Vec2 */ \
	X(BindFloat2)                   /* Float2 */ \
	X(BindVec3)                     /* Vec3 */ \
	X(BindFloat3)                   /* Float3 */ \
	X(BindVec4)                     /* Vec4 */ \
	X(BindFloat4)                   /* Float4 */ \
	X(BindCircular)                 /* Circular */ \
	X(BindOffsetCircular)           /* OffsetCircular */ \
	X(BindMat3x2)                   /* Mat3x2 */ \
	X(BindTriangleIndex)            /* TriangleIndex */ \
	X(BindBezier2)                  /* Bezier2 */ \
	X(BindBezier3)                  /* Bezier3 */ \
	X(BindLine)                     /* Line */ \
	X(BindRect)                     /* Rect */ \
	X(BindRectF)                    /* RectF */ \
	X(BindCircle)                   /* Circle */ \
	X(BindEllipse)                  /* Ellipse */ \
	X(BindTriangle)                 /* Triangle */ \
	X(BindQuad)                     /* Quad */ \
	X(BindRoundRect)                /* RoundRect */ \
	X(BindPolygon)                  /* Polygon */ \
	X(BindLineString)               /* LineString */ \
	X(BindSpline2D)                 /* Spline2D */ \
	X(BindLineStyleParameters)      /* LineStyleParameters */ \
	X(BindLineStyle)                /* LineStyle */ \
	X(BindShape2D)                  /* Shape2D */ \
	X(BindFloatRect)                /* FloatRect */ \
	X(BindInterpolation)            /* interpolation functions */ \
	X(BindInput)                    /* Input */ \
	X(BindKeyboard)                 /* namespace Keyboard */ \
	X(BindMouse)                    /* namespace Mouse */ \
	X(BindXInput)                   /* XInput */ \
	X(BindImageFormat)              /* enum ImageFormat */ \
	X(BindImage)                    /* Image and its enums */ \
	X(BindTexturePixelFormat)       /* enum TexturePixelFormat */ \
	X(BindTextureFormat)            /* TextureFormat */ \
	X(BindTextureDesc)              /* enum TextureDesc */ \
	X(BindTexture)                  /* Texture */ \
	X(BindTextureRegion)            /* TextureRegion */ \
	X(BindTexturedQuad)             /* TexturedQuad */ \
	X(BindTexturedCircle)           /* TexturedCircle */ \
	X(BindTexturedRoundRect)        /* TexturedRoundRect */ \
	X(BindDynamicTexture)           /* DynamicTexture */ \
	X(BindVideoTexture)             /* VideoTexture */ \
	X(BindFontStyle)                /* enum FontStyle */ \
	X(BindTypeface)                 /* enum Typeface */ \
	X(BindFontMethod)               /* enum FontMethod */ \
	X(BindTextStyle)                /* TextStyle */ \
	X(BindFont)                     /* Font */ \
	X(BindDrawableText)             /* DrawableText */ \
	X(BindTransformer2D)            /* Transformer2D and enum Transformer2D::Target */ \
	X(BindScopedViewport2D)         /* ScopedViewport2D */ \
	X(BindCamera2DParameters)       /* Camera2DParameters */ \
	X(BindCameraControl)            /* enum CameraControl */ \
	X(BindCamera2D)                 /* Camera2D */ \
	X(BindEmoji)                    /* Emoji */ \
	X(BindIcon)                     /* Icon */ \
	X(BindAudioFormat)              /* enum AudioFormat */ \
	X(BindGMInstrument)             /* enum GMInstrument */ \
	X(BindPianoKey)                 /* enum PianoKey */ \
	X(BindWaveSample)               /* WaveSample */ \
	X(BindWave)                     /* Wave */ \
	X(BindMixBus)                   /* enum MixBus */ \
	X(BindAudio)                    /* Audio */ \
	X(BindGlobalAudio)              /* namespace GlobalAudio */ \
	X(BindRandom)                   /* random-number functions */ \
	X(BindPrint)                    /* Print */ \
	X(BindPutText)                  /* PutText */ \
	X(BindThreading)                /* namespace Threading */ \
	X(BindUserAction)               /* namespace UserAction */ \
	X(BindSystem)                   /* namespace System */ \
	X(BindWindowStyle)              /* enum WindowStyle */ \
	X(BindWindow)                   /* namespace Window */ \
	X(BindMonitor)                  /* monitor queries in namespace System */ \
	X(BindCursorStyle)              /* enum CursorStyle */ \
	X(BindCursor)                   /* namespace Cursor */ \
	X(BindGraphics)                 /* namespace Graphics */ \
	X(BindGraphics2D)               /* namespace Graphics2D */ \
	X(BindResizeMode)               /* enum ResizeMode */ \
	X(BindScene)                    /* namespace Scene */ \
	X(BindTextInputMode)            /* enum TextInputMode */ \
	X(BindTextInput)                /* namespace TextInput */ \
	X(BindTextEditState)            /* TextEditState */ \
	X(BindLicenseInfo)              /* LicenseInfo */ \
	X(BindLicenseManager)           /* namespace LicenseManager */ \
	X(BindSimpleGUI)                /* namespace SimpleGUI */ \
	X(BindLanguageCode)             /* enum LanguageCode */ \
	X(BindTextToSpeech)             /* namespace TextToSpeech */ \
	X(BindSay)                      /* Say */ \
	X(BindDialog)                   /* namespace Dialog */
