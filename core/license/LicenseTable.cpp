#include "core/license/LicenseTable.hpp"

// One row per third-party library the engine library links (see cmake/ZelvoDependencies.cmake), plus the engine's
// own notice first. When a library is added to the build, its row belongs here too.

namespace zlv
{
	namespace
	{
		constexpr char32 MITText[] =
		    U"Permission is hereby granted, free of charge, to any person obtaining a copy of this software and "
		    U"associated "
		    U"documentation files (the \"Software\"), to deal in the Software without restriction, including without "
		    U"limitation the rights to use, copy, modify, merge, publish, distribute, sublicense, and/or sell copies "
		    U"of "
		    U"the Software, and to permit persons to whom the Software is furnished to do so, subject to the following "
		    U"conditions:\n\n"
		    U"The above copyright notice and this permission notice shall be included in all copies or substantial "
		    U"portions of the Software.\n\n"
		    U"THE SOFTWARE IS PROVIDED \"AS IS\", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED, INCLUDING BUT NOT "
		    U"LIMITED TO THE WARRANTIES OF MERCHANTABILITY, FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN "
		    U"NO "
		    U"EVENT SHALL THE AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER LIABILITY, "
		    U"WHETHER IN "
		    U"AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM, OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE "
		    U"USE "
		    U"OR OTHER DEALINGS IN THE SOFTWARE.";

		// An addition to the MIT text, not a licence by itself: the fmt row appends it to that
		// text. The two leading newlines belong to it, so the join leaves a blank line on the page
		// without the row having to add one.
		constexpr char32 FmtExceptionText[] =
		    U"\n\n--- Optional exception to the license ---\n\n"
		    U"As an exception, if, as a result of your compiling your source code, portions of this Software are "
		    U"embedded "
		    U"into a machine-executable object form of such source code, you may redistribute such embedded portions "
		    U"in "
		    U"such object form without including the above copyright and permission notices.";

		// The two-clause form, used by the Oniguruma row. It differs from BSD3Text by lacking the
		// clause about using the holder's name for endorsement, so the two must not be swapped
		// even though the rest reads alike.
		constexpr char32 BSD2Text[] =
		    U"Redistribution and use in source and binary forms, with or without modification, are permitted provided "
		    U"that the following conditions are met:\n\n"
		    U"1. Redistributions of source code must retain the above copyright notice, this list of conditions and "
		    U"the "
		    U"following disclaimer.\n\n"
		    U"2. Redistributions in binary form must reproduce the above copyright notice, this list of conditions and "
		    U"the following disclaimer in the documentation and/or other materials provided with the distribution.\n\n"
		    U"THIS SOFTWARE IS PROVIDED BY THE COPYRIGHT HOLDERS AND CONTRIBUTORS \"AS IS\" AND ANY EXPRESS OR IMPLIED "
		    U"WARRANTIES, INCLUDING, BUT NOT LIMITED TO, THE IMPLIED WARRANTIES OF MERCHANTABILITY AND FITNESS FOR A "
		    U"PARTICULAR PURPOSE ARE DISCLAIMED. IN NO EVENT SHALL THE COPYRIGHT HOLDER OR CONTRIBUTORS BE LIABLE FOR "
		    U"ANY "
		    U"DIRECT, INDIRECT, INCIDENTAL, SPECIAL, EXEMPLARY, OR CONSEQUENTIAL DAMAGES (INCLUDING, BUT NOT LIMITED "
		    U"TO, "
		    U"PROCUREMENT OF SUBSTITUTE GOODS OR SERVICES; LOSS OF USE, DATA, OR PROFITS; OR BUSINESS INTERRUPTION) "
		    U"HOWEVER CAUSED AND ON ANY THEORY OF LIABILITY, WHETHER IN CONTRACT, STRICT LIABILITY, OR TORT (INCLUDING "
		    U"NEGLIGENCE OR OTHERWISE) ARISING IN ANY WAY OUT OF THE USE OF THIS SOFTWARE, EVEN IF ADVISED OF THE "
		    U"POSSIBILITY OF SUCH DAMAGE.";

		constexpr char32 BSD3Text[] =
		    U"Redistribution and use in source and binary forms, with or without modification, are permitted provided "
		    U"that the following conditions are met:\n\n"
		    U"1. Redistributions of source code must retain the above copyright notice, this list of conditions and "
		    U"the "
		    U"following disclaimer.\n\n"
		    U"2. Redistributions in binary form must reproduce the above copyright notice, this list of conditions and "
		    U"the following disclaimer in the documentation and/or other materials provided with the distribution.\n\n"
		    U"3. Neither the name of the copyright holder nor the names of its contributors may be used to endorse or "
		    U"promote products derived from this software without specific prior written permission.\n\n"
		    U"THIS SOFTWARE IS PROVIDED BY THE COPYRIGHT HOLDERS AND CONTRIBUTORS \"AS IS\" AND ANY EXPRESS OR IMPLIED "
		    U"WARRANTIES, INCLUDING, BUT NOT LIMITED TO, THE IMPLIED WARRANTIES OF MERCHANTABILITY AND FITNESS FOR A "
		    U"PARTICULAR PURPOSE ARE DISCLAIMED. IN NO EVENT SHALL THE COPYRIGHT HOLDER OR CONTRIBUTORS BE LIABLE FOR "
		    U"ANY "
		    U"DIRECT, INDIRECT, INCIDENTAL, SPECIAL, EXEMPLARY, OR CONSEQUENTIAL DAMAGES (INCLUDING, BUT NOT LIMITED "
		    U"TO, "
		    U"PROCUREMENT OF SUBSTITUTE GOODS OR SERVICES; LOSS OF USE, DATA, OR PROFITS; OR BUSINESS INTERRUPTION) "
		    U"HOWEVER CAUSED AND ON ANY THEORY OF LIABILITY, WHETHER IN CONTRACT, STRICT LIABILITY, OR TORT (INCLUDING "
		    U"NEGLIGENCE OR OTHERWISE) ARISING IN ANY WAY OUT OF THE USE OF THIS SOFTWARE, EVEN IF ADVISED OF THE "
		    U"POSSIBILITY OF SUCH DAMAGE.";

		// The short notice that refers to the full licence instead of containing it, used by
		// Abseil, cpu_features and OpenCV. The address inside is plain text on the page, not a
		// link, because the page escapes the text and adds only line breaks.
		constexpr char32 ApacheText[] =
		    U"Licensed under the Apache License, Version 2.0 (the \"License\"); you may not use this file except in "
		    U"compliance with the License. You may obtain a copy of the License at\n\n"
		    U"http://www.apache.org/licenses/LICENSE-2.0\n\n"
		    U"Unless required by applicable law or agreed to in writing, software distributed under the License is "
		    U"distributed on an \"AS IS\" BASIS, WITHOUT WARRANTIES OR CONDITIONS OF ANY KIND, either express or "
		    U"implied. "
		    U"See the License for the specific language governing permissions and limitations under the License.";

		// Used by SDL and zlib. The three conditions are separated by a single newline, so they
		// appear on the page as consecutive lines, where the other numbered lists in these texts
		// have a blank line between items.
		constexpr char32 ZlibText[] =
		    U"This software is provided 'as-is', without any express or implied warranty. In no event will the authors "
		    U"be held liable for any damages arising from the use of this software.\n\n"
		    U"Permission is granted to anyone to use this software for any purpose, including commercial applications, "
		    U"and to alter it and redistribute it freely, subject to the following restrictions:\n\n"
		    U"1. The origin of this software must not be misrepresented; you must not claim that you wrote the "
		    U"original "
		    U"software. If you use this software in a product, an acknowledgment in the product documentation would be "
		    U"appreciated but is not required.\n"
		    U"2. Altered source versions must be plainly marked as such, and must not be misrepresented as being the "
		    U"original software.\n"
		    U"3. This notice may not be removed or altered from any source distribution.";

		// Close to ZlibText in its conditions, but with its own heading and a longer warranty
		// paragraph, so the libpng row has a text to itself.
		constexpr char32 LibpngText[] =
		    U"PNG Reference Library License version 2\n\n"
		    U"The software is supplied \"as is\", without warranty of any kind, express or implied, including, without "
		    U"limitation, the warranties of merchantability, fitness for a particular purpose, title, and "
		    U"non-infringement. In no event shall the Copyright owners, or anyone distributing the software, be liable "
		    U"for any damages or other liability, whether in contract, tort or otherwise, arising from, out of, or in "
		    U"connection with the software, or the use or other dealings in the software, even if advised of the "
		    U"possibility of such damage.\n\n"
		    U"Permission is hereby granted to use, copy, modify, and distribute this software, or portions hereof, for "
		    U"any purpose, without fee, subject to the following restrictions:\n\n"
		    U"1. The origin of this software must not be misrepresented; you must not claim that you wrote the "
		    U"original "
		    U"software. If you use this software in a product, an acknowledgment in the product documentation would be "
		    U"appreciated, but is not required.\n\n"
		    U"2. Altered source versions must be plainly marked as such, and must not be misrepresented as being the "
		    U"original software.\n\n"
		    U"3. This Copyright notice may not be removed or altered from any source or altered source distribution.";

		// The wording itself names the holders, in the condition on publicity and again in the
		// liability paragraph, so this text cannot serve any row but libtiff.
		constexpr char32 LibtiffText[] =
		    U"Permission to use, copy, modify, distribute, and sell this software and its documentation for any "
		    U"purpose "
		    U"is hereby granted without fee, provided that (i) the above copyright notices and this permission notice "
		    U"appear in all copies of the software and related documentation, and (ii) the names of Sam Leffler and "
		    U"Silicon Graphics may not be used in any advertising or publicity relating to the software without the "
		    U"specific, prior written permission of Sam Leffler and Silicon Graphics.\n\n"
		    U"THE SOFTWARE IS PROVIDED \"AS-IS\" AND WITHOUT WARRANTY OF ANY KIND, EXPRESS, IMPLIED OR OTHERWISE, "
		    U"INCLUDING WITHOUT LIMITATION, ANY WARRANTY OF MERCHANTABILITY OR FITNESS FOR A PARTICULAR PURPOSE.\n\n"
		    U"IN NO EVENT SHALL SAM LEFFLER OR SILICON GRAPHICS BE LIABLE FOR ANY SPECIAL, INCIDENTAL, INDIRECT OR "
		    U"CONSEQUENTIAL DAMAGES OF ANY KIND, OR ANY DAMAGES WHATSOEVER RESULTING FROM LOSS OF USE, DATA OR "
		    U"PROFITS, "
		    U"WHETHER OR NOT ADVISED OF THE POSSIBILITY OF DAMAGE, AND ON ANY THEORY OF LIABILITY, ARISING OUT OF OR "
		    U"IN "
		    U"CONNECTION WITH THE USE OR PERFORMANCE OF THIS SOFTWARE.";

		// The usual notice for a library under the LGPL, used by cairo, FluidSynth, GdkPixbuf,
		// GLib and librsvg. The version, 2.1 or later, is written into the text, so a library
		// under another LGPL version would need a different constant. The address at the end
		// stands in angle brackets; the page escapes them, and without that a browser would read
		// the address as a tag and not show it.
		constexpr char32 LGPLText[] = U"This library is free software; you can redistribute it and/or modify it under "
		                              U"the terms of the GNU Lesser "
		                              U"General Public License as published by the Free Software Foundation; either "
		                              U"version 2.1 of the License, or "
		                              U"(at your option) any later version.\n\n"
		                              U"This library is distributed in the hope that it will be useful, but WITHOUT "
		                              U"ANY WARRANTY; without even the "
		                              U"implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See "
		                              U"the GNU Lesser General Public "
		                              U"License for more details.\n\n"
		                              U"You should have received a copy of the GNU Lesser General Public License along "
		                              U"with this library; if not, "
		                              U"see <https://www.gnu.org/licenses/>.";

		// Unlike the LGPL text, this one gives no version number but refers to the licence "named
		// above". A row that uses it must therefore state the version in its title, which the page
		// prints first: eSpeak NG says v3 or later there, FFmpeg and FFTW say v2 or later, and the
		// sound font says v2. With a bare title, the sentence would point at nothing.
		constexpr char32 GPLText[] = U"This program is free software; you can redistribute it and/or modify it under "
		                             U"the terms of the GNU General Public License as published by the Free Software "
		                             U"Foundation; either the version of the License named above, or (at your option) "
		                             U"any later version.\n\n"
		                             U"This program is distributed in the hope that it will be useful, but WITHOUT ANY "
		                             U"WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A "
		                             U"PARTICULAR PURPOSE. See the GNU General Public License for more details.";

		// The first half of the libjpeg-turbo notice. It opens with the acknowledgement that its
		// own second condition asks for when only executable code is distributed, so that sentence
		// has to stay when the text is edited.
		constexpr char32 IJGText[] =
		    U"This software is based in part on the work of the Independent JPEG Group.\n\n"
		    U"The authors make NO WARRANTY or representation, either express or implied, with respect to this "
		    U"software, "
		    U"its quality, accuracy, merchantability, or fitness for a particular purpose. This software is provided "
		    U"\"AS IS\", and you, its user, assume the entire risk as to its quality and accuracy.\n\n"
		    U"Permission is hereby granted to use, copy, modify, and distribute this software (or portions thereof) "
		    U"for "
		    U"any purpose, without fee, subject to these conditions: (1) If any part of the source code for this "
		    U"software is distributed, then this README file must be included, with this copyright and no-warranty "
		    U"notice unaltered; and any additions, deletions, or changes to the original files must be clearly "
		    U"indicated "
		    U"in accompanying documentation. (2) If only executable code is distributed, then the accompanying "
		    U"documentation must state that \"this software is based in part on the work of the Independent JPEG "
		    U"Group\". (3) Permission for use of this software is granted only if the user accepts full responsibility "
		    U"for any undesirable consequences; the authors accept NO LIABILITY for damages of any kind.";

		// Begins like the MIT text, but its warranty paragraph names the holder and a last
		// paragraph restricts the use of that name. Those differences are why the row for libX11
		// and libXrandr does not share MITText.
		constexpr char32 X11Text[] =
		    U"Permission is hereby granted, free of charge, to any person obtaining a copy of this software and "
		    U"associated documentation files (the \"Software\"), to deal in the Software without restriction, "
		    U"including "
		    U"without limitation the rights to use, copy, modify, merge, publish, distribute, sublicense, and/or sell "
		    U"copies of the Software, and to permit persons to whom the Software is furnished to do so, subject to the "
		    U"following conditions:\n\n"
		    U"The above copyright notice and this permission notice shall be included in all copies or substantial "
		    U"portions of the Software.\n\n"
		    U"THE SOFTWARE IS PROVIDED \"AS IS\", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED, INCLUDING BUT NOT "
		    U"LIMITED TO THE WARRANTIES OF MERCHANTABILITY, FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN "
		    U"NO "
		    U"EVENT SHALL THE X CONSORTIUM BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER LIABILITY, WHETHER IN AN ACTION "
		    U"OF "
		    U"CONTRACT, TORT OR OTHERWISE, ARISING FROM, OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER "
		    U"DEALINGS IN THE SOFTWARE.\n\n"
		    U"Except as contained in this notice, the name of the X Consortium shall not be used in advertising or "
		    U"otherwise to promote the sale, use or other dealings in this Software without prior written "
		    U"authorization "
		    U"from the X Consortium.";

		// A short permission notice with two points of its own: the warranty paragraph also covers
		// third party rights, and a last paragraph restricts the use of a holder's name. Only the
		// libcurl row uses it.
		constexpr char32 CurlText[] =
		    U"Permission to use, copy, modify, and distribute this software for any purpose with or without fee is "
		    U"hereby granted, provided that the above copyright notice and this permission notice appear in all "
		    U"copies.\n\n"
		    U"THE SOFTWARE IS PROVIDED \"AS IS\", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED, INCLUDING BUT NOT "
		    U"LIMITED TO THE WARRANTIES OF MERCHANTABILITY, FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT OF "
		    U"THIRD "
		    U"PARTY RIGHTS. IN NO EVENT SHALL THE AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR "
		    U"OTHER "
		    U"LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM, OUT OF OR IN CONNECTION "
		    U"WITH "
		    U"THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE SOFTWARE.\n\n"
		    U"Except as contained in this notice, the name of a copyright holder shall not be used in advertising or "
		    U"otherwise to promote the sale, use or other dealings in this Software without prior written "
		    U"authorization "
		    U"of the copyright holder.";

		[[nodiscard]] Array<LicenseInfo> MakeTable()
		{
			// These wordings are converted to String once and reused by the rows below. Texts that
			// belong to a single special row are converted in that row instead.
			const String mit{MITText};
			const String bsd2{BSD2Text};
			const String bsd3{BSD3Text};
			const String apache{ApacheText};
			const String zlib{ZlibText};
			const String lgpl{LGPLText};
			const String gpl{GPLText};

			Array<LicenseInfo> table;
			// Room for 36 rows is more than the 30 added below, so the array does not have to move
			// its rows while it is filled. The number is not a limit: further rows would still be
			// accepted, at the cost of a reallocation.
			table.reserve(36);
			// The engine's notice stays first. The rows after it are in alphabetical order of
			// title, ignoring case, and nothing sorts them later, so a new row has to be put in
			// its place by hand.
			table.push_back({U"Zelvo Engine", U"Copyright (c) The Zelvo Engine developers", mit});
			// Where a row uses the Apache, LGPL or GPL text, its title also names the licence,
			// because those texts are notices that refer to a licence rather than the full terms.
			// Several holders go into one field with \n between them, and the page turns that into
			// separate lines.
			table.push_back({U"Abseil (Apache License, Version 2.0)",
			                 U"Copyright 2000-2017 Google Inc.\nCopyright 2017-2021 The Abseil Authors", apache});
			table.push_back({U"cairo (LGPL v2.1)",
			                 U"Copyright (C) 2002 University of Southern California\nCopyright (C) 2005 Red Hat, Inc.",
			                 lgpl});
			table.push_back({U"cpu_features (Apache License, Version 2.0)", U"Copyright 2017 Google LLC", apache});
			table.push_back(
			    {U"double-conversion", U"Copyright 2006-2011, the V8 project authors. All rights reserved.", bsd3});
			table.push_back({U"eSpeak NG (GPL v3 or later)", U"Copyright (C) 2005-2017 Jonathan Duddington and "
			                 U"Reece H. Dunn", gpl});
			// One row covers the four FFmpeg libraries. The licence of FFmpeg depends on the
			// options it was built with, which is what "as built" in the title refers to; a build
			// with other options may call for another title and text.
			table.push_back({U"FFmpeg (libavformat, libavcodec, libswresample, libavutil; GPL v2 or later as built)",
			                 U"Copyright (c) 2000-2022 the FFmpeg developers", gpl});
			table.push_back({U"FFTW 3 (GPL v2 or later)", U"Copyright (c) 2003, 2007-14 Matteo Frigo and "
			                 U"Massachusetts Institute of Technology", gpl});
			table.push_back({U"FluidSynth (LGPL v2.1 or later)", U"Copyright (C) 2003-2022 Peter Hanappe, "
			                 U"Tom Moebert and others", lgpl});
			// The only row that extends a shared text. Adding to mit gives a new string and leaves
			// mit as it was, so the rows further down still get the plain wording.
			table.push_back({U"fmt", U"Copyright (c) 2012 - present, Victor Zverovich and {fmt} contributors",
			                 mit + FmtExceptionText});
			table.push_back(
			    {U"GdkPixbuf (LGPL v2.1 or later)", U"Copyright (C) 1999 The Free Software Foundation", lgpl});
			table.push_back({U"GIFLIB",
			                 U"Copyright (c) 1997 Eric S. Raymond\nCopyright (c) 1992 Eric Raymond\n"
			                 U"Copyright (c) 1989 Gershon Elber",
			                 mit});
			table.push_back({U"GLEW",
			                 U"Copyright (C) 2002-2007, Milan Ikits <milan ikits[]ieee org>\n"
			                 U"Copyright (C) 2002-2007, Marcelo E. Magallon <mmagallo[]debian org>\n"
			                 U"Copyright (C) 2002, Lev Povalahev",
			                 bsd3});
			table.push_back({U"GLib (GIO) (LGPL v2.1 or later)", U"Copyright (C) 1995-2022 The GLib authors", lgpl});
			table.push_back({U"libcurl",
			                 U"Copyright (c) 1996 - 2023, Daniel Stenberg, <daniel@haxx.se>, and many contributors",
			                 String{CurlText}});
			table.push_back({U"libglvnd (OpenGL dispatch)", U"Copyright (c) 2013, NVIDIA CORPORATION.", mit});
			// Two licences apply, so both texts go into one field with a blank line between them.
			// The first has to become a String before the additions, since two character arrays
			// cannot be joined with +. One holder's name has a letter outside ASCII; the literal
			// keeps it as a code point, and the page is written as UTF-8, so it comes out intact.
			table.push_back({U"libjpeg-turbo",
			                 U"Copyright (C) 1991-2020, Thomas G. Lane, Guido Vollbeding\n"
			                 U"Copyright (C) 2009-2023 D. R. Commander\nCopyright (C) 2015 Viktor Szathmáry",
			                 String{IJGText} + U"\n\n" + bsd3});
			// Two libraries with the same holder and the same terms share a row; libX11 and
			// libXrandr are combined in the same way below.
			table.push_back({U"libogg and libvorbis", U"Copyright (c) 2002-2020 Xiph.org Foundation", bsd3});
			table.push_back({U"libpng (PNG Reference Library License version 2)",
			                 U"Copyright (c) 1995-2022 The PNG Reference Library Authors.\n"
			                 U"Copyright (c) 2018-2022 Cosmin Truta.\n"
			                 U"Copyright (c) 2000-2002, 2004, 2006-2018 Glenn Randers-Pehrson.",
			                 String{LibpngText}});
			table.push_back({U"librsvg (LGPL v2.1 or later)",
			                 U"Copyright (C) 2000 Eazel, Inc.\nCopyright (C) 2002-2005 Dom Lachowicz\n"
			                 U"Copyright (C) 2016-2023 Federico Mena Quintero",
			                 lgpl});
			table.push_back({U"libtiff",
			                 U"Copyright (c) 1988-1997 Sam Leffler\nCopyright (c) 1991-1997 Silicon Graphics, Inc.",
			                 String{LibtiffText}});
			// The package in parentheses is where this library comes from. The row gives the terms
			// of libuuid, not those of the whole package.
			table.push_back({U"libuuid (util-linux)", U"Copyright (C) 1996, 1997 Theodore Ts'o.", bsd3});
			table.push_back({U"libwebp", U"Copyright (c) 2010, Google Inc. All rights reserved.", bsd3});
			table.push_back({U"libX11 and libXrandr",
			                 U"Copyright 1985, 1986, 1987, 1988, 1989, 1990, 1991, 1994, 1996 X Consortium",
			                 String{X11Text}});
			table.push_back({U"Oniguruma", U"Copyright (c) 2002-2021 K.Kosako <kkosako0@gmail.com>", bsd2});
			table.push_back({U"OpenCV (Apache License, Version 2.0)",
			                 U"Copyright (C) 2000-2022, Intel Corporation, all rights reserved.\n"
			                 U"Copyright (C) 2009-2011, Willow Garage Inc., all rights reserved.\n"
			                 U"Copyright (C) 2015-2022, OpenCV Foundation, all rights reserved.",
			                 apache});
			table.push_back({U"SDL (Simple DirectMedia Layer)",
			                 U"Copyright (C) 1997-2023 Sam Lantinga <slouken@libsdl.org>", zlib});
			// A sound font is data rather than code, but it comes with a licence of its own and so
			// gets a row like the libraries.
			table.push_back({U"TimGM6mb sound font (GPL v2)", U"Copyright (C) 2004 Tim Brechbill", gpl});
			table.push_back({U"zlib", U"Copyright (C) 1995-2022 Jean-loup Gailly and Mark Adler", zlib});
			table.push_back(
			    {U"Zstandard", U"Copyright (c) Meta Platforms, Inc. and affiliates. All rights reserved.", bsd3});
			return table;
		}
	}

	const Array<LicenseInfo>& BuiltinLicenses()
	{
		// A local static is built on the first call, and the language guarantees that this happens
		// once even if several threads arrive together. Building it on demand also means that a
		// caller running during program start-up does not depend on the order in which globals are
		// initialised. The table is const and lives until the program ends, so the returned
		// reference can be kept. Entries a program adds go into the manager's own list and do not
		// appear here.
		static const Array<LicenseInfo> table = MakeTable();
		return table;
	}
}
