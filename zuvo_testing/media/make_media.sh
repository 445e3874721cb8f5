#!/usr/bin/env bash
# Makes the demo media into OUT_DIR with ffmpeg: JPEG gradients (course covers, part photos,
# avatars, banners) and an HLS lesson (720p and 360p renditions, 2 s segments, a master
# playlist) plus a 360p copy with its own playlist for offline downloads.
#
#   make_media.sh OUT_DIR
#
# OUT_DIR/
#   covers/course-01.jpg ... course-08.jpg      640x360
#   covers/<slug>.jpg                          640x360, one per catalogue course of the demo
#   parts/part-01.jpg ... part-08.jpg           480x480
#   avatars/avatar-01.jpg ... avatar-06.jpg     256x256
#   banners/banner-01.jpg ... banner-04.jpg     1200x400
#   stream/arduino-basics/master.m3u8           720p/index.m3u8, 360p/index.m3u8, seg_NNN.ts
#   offline/arduino-basics/360p/index.m3u8      seg_NNN.ts (relative lines)
set -euo pipefail
out="${1:?usage: make_media.sh OUT_DIR}"
seconds=20
tmp="$out.tmp"
rm -rf "$tmp"
mkdir -p "$tmp"/{covers,parts,avatars,banners}

ff() { ffmpeg -hide_banner -loglevel error -nostdin -y "$@"; }

# Two-colour diagonal gradients from one palette, one picture per ffmpeg run (run in parallel).
palette=(0x1e3a8a:0x06b6d4 0x7c3aed:0xf472b6 0x065f46:0xa3e635 0x9a3412:0xfbbf24
         0x0f172a:0x64748b 0xbe123c:0xfb7185 0x155e75:0x5eead4 0x3730a3:0xa5b4fc)
picture() { # file width height index
  local colours=${palette[$(($4 % ${#palette[@]}))]}
  ff -f lavfi -i "gradients=s=$2x$3:c0=${colours%%:*}:c1=${colours##*:}:x0=0:y0=0:x1=$(($2 - 1)):y1=$(($3 - 1)):speed=0.00001" \
    -frames:v 1 -q:v 5 "$1"
}
pids=()
for i in 1 2 3 4 5 6 7 8; do
  picture "$tmp/covers/course-0$i.jpg" 640 360 $((i - 1)) & pids+=($!)
  picture "$tmp/parts/part-0$i.jpg" 480 480 $((i + 2)) & pids+=($!)
done
i=0
for slug in arduino-basics pcb-design iot-esp32 robotics-intro smart-home soldering-repair \
  analog-circuits motors-drivers 3d-printing wireless-projects sensor-lab raspberry-pi \
  power-supplies; do
  picture "$tmp/covers/$slug.jpg" 640 360 $i & pids+=($!)
  i=$((i + 1))
done
for i in 1 2 3 4 5 6; do
  picture "$tmp/avatars/avatar-0$i.jpg" 256 256 $((i + 4)) & pids+=($!)
done
for i in 1 2 3 4; do
  picture "$tmp/banners/banner-0$i.jpg" 1200 400 $((i + 1)) & pids+=($!)
done

# The lesson: a test pattern with a tone, one keyframe every 2 s so segments cut evenly.
stream="$tmp/stream/arduino-basics"
mkdir -p "$stream"
ff -f lavfi -i "testsrc=size=1280x720:rate=25:duration=$seconds" \
  -f lavfi -i "sine=frequency=440:sample_rate=44100:duration=$seconds" \
  -filter_complex "[0:v]split=2[hi][lo0];[lo0]scale=640:360[lo]" \
  -map "[hi]" -map "[lo]" -map 1:a -map 1:a \
  -c:v libx264 -preset ultrafast -pix_fmt yuv420p -g 50 -keyint_min 50 -sc_threshold 0 \
  -b:v:0 1200k -b:v:1 300k -c:a aac -b:a 64k \
  -f hls -hls_time 2 -hls_playlist_type vod -hls_flags independent_segments \
  -master_pl_name master.m3u8 -var_stream_map "v:0,a:0,name:720p v:1,a:1,name:360p" \
  -hls_segment_filename "$stream/%v/seg_%03d.ts" "$stream/%v/index.m3u8" & pids+=($!)

for pid in "${pids[@]}"; do
  wait "$pid"
done

mkdir -p "$tmp/offline/arduino-basics"
cp -r "$stream/360p" "$tmp/offline/arduino-basics/360p"

rm -rf "$out"
mv "$tmp" "$out"
