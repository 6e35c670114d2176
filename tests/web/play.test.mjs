// Plays the browser build (build-web/site, made by ./web.sh --build-only) in
// Debian's Chromium, headless, as a child would: waits for the pick screen,
// creates a profile with a tap of a finger, sits through the story to the
// menu, opens Marbles with the mouse, pulls a marble and lets it go, goes
// back with Escape; then reloads the page and finds the profile again, and
// opens the game once more with the network cut off. A screenshot of every step goes to
// build-web/test-shots/. Exit code 0 when every check held.
//   node tests/web/play.test.mjs          (PELLO_CHROMIUM=/path/to/chromium to pick the browser)
import { spawn, execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, rmSync, mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const site = join(root, 'build-web/site');
const shots = join(root, 'build-web/test-shots');
if (!existsSync(join(site, 'pello.wasm'))) {
  console.error(`no browser build in ${site}: run ./web.sh --build-only first`);
  process.exit(2);
}
rmSync(shots, { recursive: true, force: true });
mkdirSync(shots, { recursive: true });

function findChromium() {
  if (process.env.PELLO_CHROMIUM) return process.env.PELLO_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim();
    } catch { /* next */ }
  }
  throw new Error('no Chromium on PATH; set PELLO_CHROMIUM');
}

// A static server for the site on a free port of the loopback.
function serve() {
  return new Promise((ok, fail) => {
    const server = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1'], { cwd: site });
    let text = '';
    server.stdout.on('data', (d) => {
      text += d;
      const m = /port (\d+)/.exec(text);
      if (m) ok({ server, url: `http://127.0.0.1:${m[1]}/` });
    });
    server.on('exit', (code) => fail(new Error(`the server stopped (${code})`)));
  });
}

const failures = [];
const figures = {};
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
}

const { server, url } = await serve();
const profileDir = mkdtempSync(join(tmpdir(), 'pello-web-test-'));
const browser = await chromium.launchPersistentContext(profileDir, {
  executablePath: findChromium(),
  headless: true,
  viewport: { width: 1280, height: 720 },
  hasTouch: true,
  args: [
    // A closed network: no background traffic to hosts that cannot be reached.
    '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
    '--disable-quic',
    // As a tablet's browser does: sound only after a gesture on the page.
    '--autoplay-policy=user-gesture-required',
    // WebGL through the software rasteriser: this machine has no GPU.
    '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
  ],
});
const page = browser.pages()[0] || (await browser.newPage());
const log = [];
page.on('console', (m) => log.push(`${m.type()}: ${m.text()}`));
page.on('pageerror', (e) => log.push(`pageerror: ${e.message}`));

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const dump = () => page.evaluate(() => JSON.parse(Module.UTF8ToString(Module._pello_dump())));
const toScreen = (x, y) =>
  page.evaluate(([x, y]) => Module.UTF8ToString(Module._pello_world_to_screen(x, y)).split(' ').map(Number), [x, y]);
async function waitFor(what, test, seconds) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const value = await test().catch(() => undefined);
    if (value) return value;
    if (Date.now() > end) throw new Error(`gave up waiting for ${what} after ${seconds} s`);
    await sleep(200);
  }
}
const waitScene = (name, seconds) => waitFor(`the scene ${name}`, async () => (await dump()).activeScene === name, seconds);
const shot = (name) => page.screenshot({ path: join(shots, `${name}.png`) });
function find(d, name) {
  const out = [];
  const walk = (objects) => objects.forEach((o) => {
    if (o.name.startsWith(name) && o.activeInHierarchy) out.push(o);
    walk(o.children || []);
  });
  walk(d.objects);
  return out;
}
async function bootTimes() {
  await waitFor('the first frame', () => page.evaluate(() => window.Module && Module.pelloFirstFrame), 30);
  return page.evaluate(() => ({
    firstFrame: Math.round(Module.pelloFirstFrame),
    domContent: Math.round(performance.getEntriesByType('navigation')[0].domContentLoadedEventEnd),
    transferred: performance.getEntriesByType('resource').concat(performance.getEntriesByType('navigation'))
      .reduce((n, e) => n + (e.transferSize || 0), 0),
    renderer: Module.pelloRenderer,
    mainCalled: Math.round(Module.pelloMainAt),
    started: Math.round(Module.pelloStartedAt),
    loaded: Object.fromEntries(performance.getEntriesByType('resource')
      .filter((e) => /pello\.(js|wasm)|core\.data|lang-..\.data/.test(e.name))
      .map((e) => [e.name.replace(/.*\//, ''), Math.round(e.responseEnd)])),
  }));
}

try {
  // --- First visit: the pick screen -------------------------------------------
  await page.goto(url);
  const boot = await bootTimes();
  figures.firstVisit = boot;
  console.log(`boot: ${JSON.stringify(boot)}`);
  // Timings are reported (docs/web.md keeps them), never asserted: they depend on the machine's load.
  await waitScene('ProfileMenu', 40);
  await sleep(2000);
  await shot('01-lobby');
  const canvasSize = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
  check(canvasSize[0] === 1280 && canvasSize[1] === 720, `the canvas fills the window (${canvasSize})`);
  const soundBefore = await page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);

  // --- A finger on Mina's hair creates her profile -----------------------------
  const [mx, my] = await toScreen(2.6, 0.0);
  await page.touchscreen.tap(Math.round(mx), Math.round(my));
  await waitScene('AppIntro', 10);
  const soundAfter = await page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
  // Headless Chromium lets sound start without a gesture, so only the state
  // after the tap can be checked here.
  check(soundAfter === 'running', `the sound runs after the first tap (before: ${soundBefore}, after: ${soundAfter})`);
  await sleep(1500);
  await shot('02-story');
  const intro = await dump();
  check(intro.profile.created && intro.profile.character === 'Mina', `the tap created Mina's profile (${intro.profile.character})`);

  // --- The story runs to the menu ---------------------------------------------
  await waitScene('MenuScene', 90);
  await sleep(2000);
  await shot('03-menu');
  const syncs = await page.evaluate(() => Module.pelloSyncs || 0);
  check(syncs >= 1, `the save reached the browser's storage (${syncs} copies)`);

  // The same menu at 4:3 and at 20:9: the canvas follows the window.
  for (const [w, h, name] of [[960, 720, '03b-menu-4x3'], [1600, 720, '03c-menu-20x9']]) {
    await page.setViewportSize({ width: w, height: h });
    await sleep(700);
    const size = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
    check(size[0] === w && size[1] === h, `at ${w}x${h} the canvas is ${size}`);
    await shot(name);
  }
  await page.setViewportSize({ width: 1280, height: 720 });
  await sleep(700);

  // --- The mouse opens Marbles --------------------------------------------------
  const menu = await dump();
  const tile = find(menu, 'Game_Marbles').find((o) => o.name === 'Game_Marbles');
  check(!!tile, 'the menu shows the Marbles tile');
  const [tx, ty] = await toScreen(tile.position[0], tile.position[1]);
  await page.mouse.click(Math.round(tx), Math.round(ty));
  await waitScene('Marbles', 15);
  await sleep(4000);
  await shot('04-marbles');

  // --- Pull a marble down and to the right, and let it go -----------------------
  const before = await dump();
  const marbles = find(before, 'ChildMarble');
  check(marbles.length === 5, `the child has five marbles (${marbles.length})`);
  const m = marbles[0];
  const [px, py] = await toScreen(m.position[0], m.position[1]);
  const [qx, qy] = await toScreen(m.position[0] + 0.85, m.position[1] - 0.5);
  await page.mouse.move(px, py);
  await page.mouse.down();
  for (let i = 1; i <= 10; ++i) {
    await page.mouse.move(px + ((qx - px) * i) / 10, py + ((qy - py) * i) / 10);
    await sleep(30);
  }
  await sleep(300);
  await shot('05-pull');
  const pulling = await dump();
  check(find(pulling, 'GuideLine').length >= 1, 'the aiming guide shows while pulling');
  await page.mouse.up();
  await sleep(1200);
  await shot('06-shot');
  const after = await dump();
  const moved = find(after, 'ChildMarble').filter((o) => Math.hypot(o.position[0] - m.position[0], o.position[1] - m.position[1]) < 1e-3);
  check(find(after, 'TutorialHand').length === 0, 'the tutorial hand is gone after the first shot');
  check(moved.length === 0, 'the pulled marble left its place');

  // --- Escape is the back key: from the game to the menu ------------------------
  await page.keyboard.press('Escape');
  const back = await waitScene('MenuScene', 10).then(() => true, () => false);
  check(back, 'Escape goes back from the game to the menu');
  await sleep(1500);
  await shot('06b-back-to-menu');
  // Back on the menu closes the desktop game; the page stays and keeps drawing.
  const framesBefore = await page.evaluate(() => Module.pelloFrames);
  await page.keyboard.press('Escape');
  await sleep(1500);
  const stay = await dump();
  const framesAfter = await page.evaluate(() => Module.pelloFrames);
  check(stay.activeScene === 'MenuScene' && framesAfter > framesBefore + 10,
    `Escape on the menu leaves the game running (${stay.activeScene}, ${framesAfter - framesBefore} frames)`);

  // --- A reload keeps the profile ---------------------------------------------
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.reload();
  const again = await bootTimes();
  figures.reload = again;
  await waitFor('the hub after the reload', async () => ['ProfileMenu', 'MenuScene'].includes((await dump()).activeScene), 40);
  await sleep(2500);
  await shot('07-after-reload');
  const kept = await dump();
  const created = kept.saveData.Profiles.filter((p) => p.Created).length;
  check(kept.save.LastProfile === 'Mina' && created === 1,
    `after the reload the save still holds Mina (last ${kept.save.LastProfile}, ${created} created)`);

  // --- And without a network, from the service worker's copy ---------------------
  await browser.setOffline(true);
  await page.reload();
  const offline = await bootTimes();
  figures.offline = offline;
  await waitFor('the hub offline', async () => ['ProfileMenu', 'MenuScene'].includes((await dump()).activeScene), 40);
  await sleep(2000);
  await shot('08-offline');
  const off = await dump();
  check(off.save.LastProfile === 'Mina', `offline the game opens with Mina's profile (${off.save.LastProfile})`);

  // --- A tablet's screen: two drawn pixels to a CSS pixel ----------------------
  // The canvas draws at the screen's density and a finger's CSS position lands
  // on the drawn pixel under it: Mina on the pick screen takes the tap.
  const cdp = await browser.newCDPSession(page);
  await cdp.send('Emulation.setDeviceMetricsOverride', { width: 1280, height: 720, deviceScaleFactor: 2, mobile: false });
  await page.reload();
  await bootTimes();
  await waitScene('ProfileMenu', 40);
  await sleep(2500);
  const dense = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
  check(dense[0] === 2560 && dense[1] === 1440, `at two pixels a point the canvas draws ${dense}`);
  const [dx, dy] = await toScreen(-1.4, -1.0);
  await page.mouse.move(dx / 2, dy / 2);
  await page.mouse.down();
  await sleep(120);
  await page.mouse.up();
  const picked = await waitScene('MenuScene', 15).then(() => true, () => false);
  await sleep(1000);
  await shot('09-dense-menu');
  check(picked && (await dump()).profile.character === 'Mina', 'at two pixels a point a tap on Mina picks her');

  const errors = log.filter((l) => /pageerror|Could not|Missing|failed/i.test(l));
  check(errors.length === 0, `no errors in the page's log${errors.length ? ': ' + errors.slice(0, 5).join(' | ') : ''}`);
} catch (e) {
  failures.push(String(e));
  console.log(`FAIL ${e}`);
  await shot('failure').catch(() => {});
} finally {
  writeFileSync(join(shots, 'console.log'), log.join('\n') + '\n');
  writeFileSync(join(shots, 'figures.json'), JSON.stringify(figures, null, 2) + '\n');
  await browser.close();
  server.kill();
  rmSync(profileDir, { recursive: true, force: true });
}
console.log(failures.length ? `${failures.length} check(s) failed` : 'all checks passed');
process.exit(failures.length ? 1 : 0);
