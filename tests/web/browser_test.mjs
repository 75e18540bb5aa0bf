// The web game played as on a phone: headless chromium at a phone's size in landscape, with touch
// events only. It taps through the warning and the menu, changes an option and sees it kept across
// a reload, starts a story game, walks to a notebook with the on-screen stick, turns by dragging,
// takes the notebook with the take button and pauses; in the school again, eats an energy bar with
// the use button. The page must log no error. Then, as on a
// desktop, a click locks the pointer. The game's own
// runner script (--script, with --events) reports where the player is, which the walk steers by.
//
// Usage: node --experimental-websocket tests/web/browser_test.mjs BUILD_WEB_DIR [SCREENSHOT_DIR]
import { mkdirSync, writeFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { Browser, serve } from './cdp.mjs';

const root = resolve(process.argv[2] || 'build-web');
const screenshots = process.argv[3];
if (screenshots) mkdirSync(screenshots, { recursive: true });
const kWidth = 844, kHeight = 390, kPixelRatio = 3;  // a 19.5:9 phone held sideways
const kPrefs = '/home/web_user/.config/zudav/prefs.json';

// Where things are at this size, in CSS pixels from the top left.
const at = {
  story: [422, 129], options: [422, 251], website: [652, 343],
  normal: [422, 172],  // on the level screen that Story opens
  vibration: [362, 135], back: [650, 352],
  stick: [194, 171], look: [484, 81], take: [722, 226], use: [627, 258], pause: [38, 84],
};
// From the school's entrance to the notebook at (35, -15), along the hallways (x, z, and how near).
const kRoute = [[4, -90], [8, -58.2], [11.3, -54.4], [17, -51.5], [21.1, -46.5], [22.5, -42.2], [27.2, -37.8],
  [31.7, -33], [36.2, -28.4], [40.7, -23.7], [35, -15, 6]];
const kNotebook = [35, -15];

const watches = ['Player.position', 'Player/Transform.eulerAngles', 'GameControllerScript.notebooks', 'Time.timeScale'];
const script = [];
for (let frame = 1; frame <= 20000; frame++) for (const w of watches) script.push(`${frame} watch ${w}`);

const failures = [];
let passed = 0;
function check(ok, what) {
  if (ok) { passed++; console.log(`ok: ${what}`); } else { failures.push(what); console.log(`FAILED: ${what}`); }
}
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// In the school from its first frame: an energy bar in the first slot and a tired player.
const itemPath = 'Game Controller/GameControllerScript.item', staminaPath = 'Player/PlayerScript.stamina';
const useScript = ['30 set "Game Controller/GameControllerScript.item" [1,0,0,0,0]', `30 set ${staminaPath} 10`];
for (let frame = 31; frame <= 20000; frame++) useScript.push(`${frame} watch "${itemPath}"`, `${frame} watch ${staminaPath}`);

const server = await serve(root, { 'walk.script': script.join('\n') + '\n', 'use.script': useScript.join('\n') + '\n' });
const browser = await Browser.launch();
const errors = [];
const scenes = [];
const seen = {};
let navigated = 0;
const page = await browser.openPage((m) => {
  if (m.method === 'Runtime.consoleAPICalled') {
    const text = m.params.args.map((a) => a.value ?? a.description).join(' ');
    if (m.params.type === 'error') errors.push(text);
    if (!text.startsWith('{')) return;
    const line = JSON.parse(text);
    if (line.event === 'scene') scenes.push({ name: line.name, ms: Date.now() - navigated });
    if (line.event === 'log' && line.level === 'error') errors.push(line.message);
    if (line.watch) seen[line.watch] = line.value;
  } else if (m.method === 'Runtime.exceptionThrown') {
    errors.push(m.params.exceptionDetails.exception?.description || m.params.exceptionDetails.text);
  } else if (m.method === 'Log.entryAdded' && m.params.entry.level === 'error') {
    errors.push(m.params.entry.text);
  }
});

async function waitFor(what, test, ms = 60000) {
  for (const end = Date.now() + ms; Date.now() < end; await sleep(50)) if (await test()) return true;
  throw new Error(`timed out waiting for ${what}`);
}
const sceneCount = (name) => scenes.filter((s) => s.name === name).length;
async function evaluate(expression) {
  const r = await page('Runtime.evaluate', { expression, awaitPromise: true, returnByValue: true });
  if (r.exceptionDetails) throw new Error(`${expression}: ${r.exceptionDetails.exception?.description}`);
  return r.result.value;
}
async function shot(name) {
  if (!screenshots) return;
  const r = await page('Page.captureScreenshot', { format: 'png' });
  writeFileSync(`${screenshots}/${name}.png`, Buffer.from(r.data, 'base64'));
}

// Fingers on the screen. Each event lists the fingers that are down after it: the browser tells
// the page which of them landed, moved or left, so one finger can leave while another stays.
const fingers = new Map();
async function touch(id, phase, [x, y] = [0, 0]) {
  if (phase === 'up') fingers.delete(id); else fingers.set(id, { id, x, y, radiusX: 8, radiusY: 8 });
  const type = phase === 'down' ? 'touchStart' : fingers.size ? 'touchMove' : 'touchEnd';
  await page('Input.dispatchTouchEvent', { type, touchPoints: [...fingers.values()] });
}
async function tap(point) {
  await touch(1, 'down', point);
  await sleep(120);
  await touch(1, 'up');
  await sleep(250);
}

async function load(url, first = 'Warning') {
  scenes.length = 0;
  navigated = Date.now();
  await page('Page.navigate', { url });
  await waitFor(`the first scene (${first})`, () => sceneCount(first) > 0);
}
// Returns the milliseconds from the tap to the menu's first frame.
async function toMenu() {
  await sleep(1500);  // the warning takes no input at once
  const tapped = Date.now() - navigated;
  await tap([422, 200]);
  await waitFor('the menu', () => sceneCount('MainMenu') > 0, 15000);
  const ms = scenes.find((s) => s.name === 'MainMenu').ms - tapped;
  await sleep(1000);
  return ms;
}

await page('Runtime.enable');
await page('Log.enable');
await page('Page.enable');
await page('Emulation.setDeviceMetricsOverride', { width: kWidth, height: kHeight, deviceScaleFactor: kPixelRatio, mobile: true });
await page('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });

const figures = {};
try {
  // The first visit: an empty browser profile, so nothing is stored yet.
  await load(`${server.url}index.html?arg=--events`);
  figures.warningMs = scenes[0].ms;
  check(await evaluate('document.getElementById("loading").style.display === "none"'), 'the progress bar goes once the game runs');
  const canvas = await evaluate('[canvas.width, canvas.height]');
  check(canvas[0] === kWidth * kPixelRatio && canvas[1] === kHeight * kPixelRatio,
    `the canvas draws at the screen's pixels (${canvas} for ${kWidth}x${kHeight} at ${kPixelRatio}x)`);
  await shot('web_warning');
  figures.menuMs = await toMenu();
  await shot('web_menu');

  // "Website" opens a tab; here the page's window.open only notes the address, so that nothing
  // leaves this machine.
  await evaluate('window.open = (url, target) => { window.opened = [url, target]; }');
  await tap(at.website);
  const opened = await evaluate('window.opened');
  check(opened && /^https?:/.test(opened[0]) && opened[1] === '_blank', `"Website" opens a new tab (${opened})`);

  // An option changed by tap is kept across a reload (IndexedDB).
  await tap(at.options);
  await sleep(1000);
  await evaluate('window.persisted = 0; Module.onFilesPersisted = () => window.persisted++');
  await tap(at.vibration);
  await shot('web_options');
  await tap(at.back);
  await waitFor('the preferences to be stored', () => evaluate('window.persisted > 0'), 10000);
  const prefs = () => evaluate(`JSON.parse(new TextDecoder().decode(FS.readFile('${kPrefs}')))`);
  check((await prefs()).Rumble === 1, 'a tap on the vibration box turns vibration on');

  await load(`${server.url}index.html?arg=--events&arg=--seed&arg=1&file=walk.script&arg=--script&arg=/walk.script`);
  check((await prefs()).Rumble === 1, 'vibration is still on after a reload');
  await toMenu();

  // A story game.
  const storyAt = Date.now();
  await tap(at.story);
  await sleep(500);
  await tap(at.normal);
  await waitFor('the school', () => sceneCount('School') > 0, 30000);
  await waitFor('the player', () => seen['Player.position'] && seen['Time.timeScale'] > 0);
  figures.schoolMs = Date.now() - storyAt;
  await sleep(1500);
  await shot('web_school');
  const frames = await evaluate(`new Promise((done) => { let n = 0; const t0 = performance.now();
    const step = () => { if (++n === 60) done((performance.now() - t0) / 60); else requestAnimationFrame(step); };
    requestAnimationFrame(step); })`);
  figures.schoolFrameMs = frames;

  const position = () => [seen['Player.position'][0], seen['Player.position'][2]];
  const yaw = () => seen['Player/Transform.eulerAngles'][1];
  const start = position();

  // Turning: a drag to the right on the look area turns the view to the right.
  const yaw0 = yaw();
  await touch(2, 'down', at.look);
  for (let i = 1; i <= 6; i++) { await touch(2, 'move', [at.look[0] + 10 * i, at.look[1]]); await sleep(60); }
  await touch(2, 'up');
  await sleep(400);
  const turned = ((yaw() - yaw0) % 360 + 540) % 360 - 180;
  check(turned > 5, `a drag turns the view (${turned.toFixed(1)} degrees)`);

  // Walking: the stick pushed towards each point of the route in the player's own frame, a second
  // finger turning the view that way as a player would, and the take button for a closed door.
  const bearingTo = ([x, z]) => {
    const [px, pz] = position();
    return ((Math.atan2(x - px, z - pz) * 180 / Math.PI - yaw()) % 360 + 540) % 360 - 180;
  };
  async function turnBy(degrees) {
    await touch(2, 'down', at.look);
    await touch(2, 'move', [at.look[0] + Math.max(-60, Math.min(60, degrees * 2.1)), at.look[1]]);
    await sleep(50);
    await touch(2, 'up');
  }
  await touch(3, 'down', at.stick);
  let last = { place: position(), ms: Date.now() };
  for (const point of kRoute) {
    await waitFor(`the player at (${point.slice(0, 2)})`, async () => {
      const [px, pz] = position();
      const dx = point[0] - px, dz = point[1] - pz;
      const distance = Math.hypot(dx, dz);
      if (distance < (point[2] || 2)) return true;
      const error = bearingTo(point);
      if (Math.abs(error) > 15) await turnBy(error);
      // Slower near the point, and slowest on the last one: the reports come a frame or two late.
      const push = (point[2] ? 15 : 45 * Math.min(1, 0.4 + distance / 10)) / distance;
      const a = yaw() * Math.PI / 180;
      const forward = (dx * Math.sin(a) + dz * Math.cos(a)) * push;
      const right = (dx * Math.cos(a) - dz * Math.sin(a)) * push;
      await touch(3, 'move', [at.stick[0] + right, at.stick[1] - forward]);
      if (Date.now() - last.ms > 1000) {
        if (Math.hypot(px - last.place[0], pz - last.place[1]) < 0.5) await tap(at.take);
        last = { place: position(), ms: Date.now() };
      }
      return false;
    }, 40000);
  }
  await touch(3, 'up');
  const walked = Math.hypot(position()[0] - start[0], position()[1] - start[1]);
  check(walked > 50, `the stick walks the player along the hallways (${walked.toFixed(1)} units)`);

  // Facing the notebook by dragging, then the take button.
  await waitFor('the view on the notebook', async () => {
    const error = bearingTo(kNotebook);
    if (Math.abs(error) < 2) return true;
    await turnBy(error);
    await sleep(250);
    return false;
  }, 20000);
  const near = Math.hypot(kNotebook[0] - position()[0], kNotebook[1] - position()[1]);
  console.log(`the notebook is ${near.toFixed(1)} units away`);
  await shot('web_notebook');
  for (let tries = 0; tries < 3 && !(seen['GameControllerScript.notebooks'] >= 1); tries++) {
    await tap(at.take);
    await waitFor('the notebook taken', () => seen['GameControllerScript.notebooks'] >= 1, 2000).catch(() => {});
  }
  check(seen['GameControllerScript.notebooks'] === 1, 'the take button takes the notebook in view');
  await sleep(500);
  await shot('web_taken');

  // The pause button stops the game's time.
  await tap(at.pause);
  await waitFor('the pause', () => seen['Time.timeScale'] === 0, 5000).catch(() => {});
  check(seen['Time.timeScale'] === 0, 'the pause button pauses the game');
  await shot('web_paused');

  // The use button uses the item in the chosen slot: the energy bar, eaten, refills the stamina.
  await load(`${server.url}index.html?arg=--events&arg=--scene&arg=School&file=use.script&arg=--script&arg=/use.script`, 'School');
  await waitFor('the energy bar', () => seen[itemPath]?.[0] === 1 && seen[staminaPath] <= 10, 20000).catch(() => {});
  await tap(at.look);  // the first touch shows the controls
  await tap(at.use);
  await waitFor('the energy bar used', () => seen[itemPath]?.[0] === 0, 5000).catch(() => {});
  check(seen[itemPath]?.[0] === 0 && seen[staminaPath] > 10,
    `the use button uses the item in the slot (stamina ${seen[staminaPath]})`);

  // The canvas follows the window: a smaller screen at another pixel ratio.
  await page('Emulation.setDeviceMetricsOverride', { width: 780, height: 360, deviceScaleFactor: 2, mobile: true });
  await waitFor('the canvas to follow', () => evaluate('canvas.width === 1560 && canvas.height === 720'), 5000).catch(() => {});
  const resized = await evaluate('[canvas.width, canvas.height]');
  check(resized[0] === 1560 && resized[1] === 720, `the canvas follows a resize (${resized} for 780x360 at 2x)`);

  // On a desktop (a mouse, no touch), the click after the game asks for it locks the pointer.
  await page('Emulation.setTouchEmulationEnabled', { enabled: false });
  await page('Emulation.setDeviceMetricsOverride', { width: 1280, height: 720, deviceScaleFactor: 1, mobile: false });
  await load(`${server.url}index.html?arg=--events&arg=--scene&arg=School`, 'School');
  await sleep(2000);
  for (const type of ['mousePressed', 'mouseReleased'])
    await page('Input.dispatchMouseEvent', { type, x: 640, y: 360, button: 'left', clickCount: 1 });
  await waitFor('the pointer lock', () => evaluate('document.pointerLockElement === canvas'), 5000).catch(() => {});
  check(await evaluate('document.pointerLockElement === canvas'), 'a click locks the pointer on a desktop');
} catch (e) {
  failures.push(e.message);
  console.log(`FAILED: ${e.message}`);
  await shot('web_failure').catch(() => {});
} finally {
  check(errors.length === 0, `the page logged no error${errors.length ? ': ' + errors.join(' | ') : ''}`);
  console.log(`figures: ${JSON.stringify(figures)}`);
  await browser.close();
  server.close();
}
console.log(`${passed} passed, ${failures.length} failed`);
process.exit(failures.length ? 1 : 0);
