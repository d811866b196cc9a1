// The reference serializer of the save-file tests and benchmark: a profile class
// of the nine fields, serialized and deserialized by the runtime's own binary
// formatter. Profiles are exchanged with the C++ side as a plain description,
// one field a line, texts as "x" followed by the hex of their UTF-8 bytes:
//   puntos 5 | nomUsuario null | nomUsuario x4a6f | lMyItems.capacity 16 |
//   item x3130315f33 | item null | challengeCodes.capacity 8 | code 7 | shareName 0
// ("item null": a null entry; "shareName N": the user name is the very string
// object of entry N).
//
//   write DESCRIPTION OUT        serializes the described profile to OUT
//   write-string TEXT OUT        serializes a bare string (a root that is no profile)
//   read FILE                    prints the description of FILE's profile,
//                                or "not-a-profile"
//   bench DESCRIPTION REPS WORK  times writing and reading the profile through
//                                the file WORK; prints medians in milliseconds
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.Globalization;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

[Serializable]
public class Player {
  public int puntos;
  public int aciertosTotalesJugador;
  public int fallosTotalesJugador;
  public int highScore;
  public string nomUsuario;
  public int numPackAbiertos;
  public int exp;
  public List<string> lMyItems;
  public List<int> challengeCodes;

  public Player() {
    lMyItems = new List<string>();
    challengeCodes = new List<int>();
  }
}

static class ReferenceSerializer {
  static string Hex(string text) {
    var sb = new StringBuilder("x");
    foreach (byte b in Encoding.UTF8.GetBytes(text)) sb.Append(b.ToString("x2"));
    return sb.ToString();
  }

  static string Unhex(string field) {
    if (!field.StartsWith("x")) throw new FormatException("text without its x: " + field);
    var bytes = new byte[(field.Length - 1) / 2];
    for (int i = 0; i < bytes.Length; ++i)
      bytes[i] = byte.Parse(field.Substring(1 + 2 * i, 2), NumberStyles.HexNumber);
    return Encoding.UTF8.GetString(bytes);
  }

  static Player Parse(string[] lines) {
    var p = new Player();
    int shareName = -1;
    foreach (string line in lines) {
      if (line.Length == 0) continue;
      int space = line.IndexOf(' ');
      string key = line.Substring(0, space), value = line.Substring(space + 1);
      switch (key) {
        case "puntos": p.puntos = int.Parse(value); break;
        case "aciertosTotalesJugador": p.aciertosTotalesJugador = int.Parse(value); break;
        case "fallosTotalesJugador": p.fallosTotalesJugador = int.Parse(value); break;
        case "highScore": p.highScore = int.Parse(value); break;
        case "nomUsuario": p.nomUsuario = value == "null" ? null : Unhex(value); break;
        case "numPackAbiertos": p.numPackAbiertos = int.Parse(value); break;
        case "exp": p.exp = int.Parse(value); break;
        case "lMyItems.capacity": p.lMyItems.Capacity = int.Parse(value); break;
        case "item": p.lMyItems.Add(value == "null" ? null : Unhex(value)); break;
        case "challengeCodes.capacity": p.challengeCodes.Capacity = int.Parse(value); break;
        case "code": p.challengeCodes.Add(int.Parse(value)); break;
        case "shareName": shareName = int.Parse(value); break;
        default: throw new FormatException("unknown key " + key);
      }
    }
    if (shareName >= 0) p.nomUsuario = p.lMyItems[shareName];
    return p;
  }

  static string Describe(Player p) {
    var sb = new StringBuilder();
    sb.Append("puntos ").Append(p.puntos).Append('\n');
    sb.Append("aciertosTotalesJugador ").Append(p.aciertosTotalesJugador).Append('\n');
    sb.Append("fallosTotalesJugador ").Append(p.fallosTotalesJugador).Append('\n');
    sb.Append("highScore ").Append(p.highScore).Append('\n');
    sb.Append("nomUsuario ").Append(p.nomUsuario == null ? "null" : Hex(p.nomUsuario)).Append('\n');
    sb.Append("numPackAbiertos ").Append(p.numPackAbiertos).Append('\n');
    sb.Append("exp ").Append(p.exp).Append('\n');
    foreach (string item in p.lMyItems) sb.Append("item ").Append(item == null ? "null" : Hex(item)).Append('\n');
    foreach (int code in p.challengeCodes) sb.Append("code ").Append(code).Append('\n');
    return sb.ToString();
  }

  static void Write(Player p, string path) {
    using (var stream = File.Create(path)) new BinaryFormatter().Serialize(stream, p);
  }

  static object Read(string path) {
    using (var stream = File.OpenRead(path)) return new BinaryFormatter().Deserialize(stream);
  }

  static double Median(List<double> values) {
    values.Sort();
    int n = values.Count;
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
  }

  static void Bench(Player p, int reps, string work) {
    for (int i = 0; i < 20; ++i) {  // warm-up: JIT and caches
      Write(p, work);
      Read(work);
    }
    var writes = new List<double>();
    var reads = new List<double>();
    var clock = new Stopwatch();
    for (int i = 0; i < reps; ++i) {
      clock.Restart();
      Write(p, work);
      writes.Add(clock.Elapsed.TotalMilliseconds);
      clock.Restart();
      var back = (Player)Read(work);
      reads.Add(clock.Elapsed.TotalMilliseconds);
      if (back.lMyItems.Count != p.lMyItems.Count) throw new Exception("read back a different profile");
    }
    Console.WriteLine("write_ms " + Median(writes).ToString("R", CultureInfo.InvariantCulture));
    Console.WriteLine("read_ms " + Median(reads).ToString("R", CultureInfo.InvariantCulture));
  }

  static int Main(string[] args) {
    try {
      switch (args.Length > 0 ? args[0] : "") {
        case "write":
          Write(Parse(File.ReadAllLines(args[1])), args[2]);
          return 0;
        case "write-string":
          using (var stream = File.Create(args[2])) new BinaryFormatter().Serialize(stream, args[1]);
          return 0;
        case "read": {
          var p = Read(args[1]) as Player;
          Console.Write(p == null ? "not-a-profile\n" : Describe(p));
          return 0;
        }
        case "bench":
          Bench(Parse(File.ReadAllLines(args[1])), int.Parse(args[2]), args[3]);
          return 0;
        default:
          Console.Error.WriteLine("usage: write DESCRIPTION OUT | write-string TEXT OUT | read FILE | bench DESCRIPTION REPS WORK");
          return 2;
      }
    } catch (Exception e) {
      Console.Error.WriteLine(e.GetType().Name + ": " + e.Message);
      return 1;
    }
  }
}
