// Name pools for the generated database. The names are common given and family
// names of each culture; the towns are made up from pieces, so the clubs they name
// are fictional. In the lists below a "_" stands for a space inside one entry.
#include "tools/db/NamePools.h"

#include <cassert>

namespace pqdb {
namespace {

// Splits in one left-to-right pass: skip separators, find the end of the word, copy it, turn its
// underscores into spaces. Only the space and the line feed separate, so a tab would stay inside a
// word. Runs of separators, and separators at either end, add no entry, and an empty list gives an
// empty vector. Order and repeats are kept. In UTF-8 each byte of an accented letter is 0x80 or
// above, so none can be mistaken for a separator or an underscore. Example: " San_Martín  Villa "
// gives "San Martín" and "Villa".
std::vector<std::string> words(std::string_view list) {
  std::vector<std::string> out;
  // Everything before this position has been dealt with. It starts at 0 even if the list opens
  // with a space, as the skip at the top of each round takes care of that.
  std::size_t at = 0;
  // This test covers only the start of a round. Both inner loops test the size again, since either
  // of them can run past the last byte. A round either consumes a word or reaches the end of the
  // list, so the loop must finish.
  while (at < list.size()) {
    while (at < list.size() && (list[at] == ' ' || list[at] == '\n')) ++at;
    // After the skip, at is on the first byte of a word or equal to list.size(). Starting end
    // there tells the two cases apart: with a word it moves by at least one byte, at the end of
    // the list it does not move.
    std::size_t end = at;
    while (end < list.size() && list[end] != ' ' && list[end] != '\n') ++end;
    // The two are equal when the skip ran to the end of the list, as it does after the space that
    // closes "Ristovski ". Without this test such a list would gain an empty last entry.
    if (end > at) {
      // The copy is needed because the view is read-only and the loop below edits the characters
      // in place. The second argument of substr is a length, not an end position: in "James Jack
      // Harry" the second word has at = 6 and end = 10, so 4 bytes are taken.
      std::string word(list.substr(at, end - at));
      // This has to come after the split. Done before it, "De_Luca" would fall apart into "De" and
      // "Luca".
      for (char& c : word) {
        // Every underscore is replaced, so "van_den_Berg" becomes "van den Berg" and no entry can
        // contain a real underscore. One at the start counts too: "_Verde" becomes " Verde", and
        // that leading space is kept because nothing trims the word afterwards.
        if (c == '_') c = ' ';
      }
      // The word is not read again, so its buffer can be handed over instead of copied.
      out.push_back(std::move(word));
    }
    // Here end is on a separator or at list.size(), never inside a word, so the next round can
    // begin with the skip. If nothing was found, at already equals the size and the outer loop
    // stops.
    at = end;
  }
  // The strings own their bytes, so the result does not depend on the viewed text staying alive.
  return out;
}

// Builds the whole table, one push_back per culture; cultures() runs it once and keeps the result.
// It must not call cultures() or culture(), because that would re-enter the initialisation of the
// same static, which the language leaves undefined. The ids are the keys used in the rows of
// makeCountries(), and nothing compares the two at compile time, so renaming or removing an id
// means changing those rows as well. Ids must stay unique, since culture() stops at the first
// match.
std::vector<Culture> makeCultures() {
  std::vector<Culture> all;
  // Keep this entry first, as culture() falls back to the front of the table. Values are matched
  // by position: id, given names, family names, two numbers, a flag, two lists of town pieces,
  // club patterns. The five lists have the same type and the numbers are neighbours, so a swapped
  // pair would still compile. Adjacent literals are joined with nothing in between, so a line
  // needs a space at its end or the next one at its start: without it, "Ryan" and "Lewis" would
  // become the single name "RyanLewis".
  all.push_back({"english",
                 words("James Jack Harry Oliver Thomas George William Joe Daniel Ben Sam Luke Callum Ryan "
                       "Lewis Jordan Connor Kieran Liam Nathan Adam Matthew Jake Josh Tom Charlie Alfie Mason "
                       "Owen Declan Reece Aaron Jamie Scott Craig Dean Lee Marcus Tyler Brandon Kyle Ethan "
                       "Cameron Max Alex Michael Chris Jason Stuart Gary Robbie Danny Harvey Finley Rhys"),
                 words("Smith Jones Taylor Brown Williams Wilson Johnson Davies Robinson Wright Thompson Evans "
                       "Walker White Roberts Green Hall Wood Jackson Clarke Turner Hill Cooper Ward Morris "
                       "Moore Clark Lee King Baker Harrison Morgan Allen James Scott Phillips Watson Davis "
                       "Parker Price Bennett Young Griffiths Mitchell Kelly Cook Carter Richardson Bailey "
                       "Collins Bell Shaw Murphy Miller Cox Richards Khan Marshall Anderson Simpson Ellis "
                       "Adams Wilkinson Foster Chapman Powell Webb Rogers Gray Mason Hunt Holmes Palmer "
                       "Barker Lloyd Fletcher Hughes Reid Gibson Dixon Burns Kennedy Gordon Hamilton Fraser "
                       "Stewart Grant Murray Quinn Doyle Byrne Walsh Ryan Connolly Brennan Nolan Flynn Hayes "
                       "Sutton Barnes Fox Knight Stone Rowe Mills Lowe Pearce Holland Nash Booth Hart Day"),
                 0, 45, false,
                 words("Ash Brad Brent Bur Castle Chel Clay Craw Dun Elm Fal Glen Hart Hay Kings Lang Lin "
                       "Marl North Oak Pem Red Ross Sand Stan Thorn Wal West Whit Wood Ald Bex Cal Dor Gran "
                       "Hol Kel Mor Nor Pen Rad Sel Ted Wex"),
                 words("bury field ford ham ley mouth ton wick worth borough dale brook bridge caster gate "
                       "hurst stead well wood"),
                 words("{}_United {}_City {}_Town {}_Rovers {}_Athletic {}_Albion {}_Wanderers {}_County "
                       "FC_{} {}_FC {}_Rangers {}_Harriers")});
  // The endings in the second town list have no leading underscore, so they attach without a gap:
  // "Cas" and "ona" make "Casona". "San_Vicente" is a single piece that contains a space. In the
  // patterns the underscore becomes the space beside the placeholder, so "Real_{}" is stored as
  // "Real {}"; words() leaves the braces alone.
  all.push_back({"spanish",
                 words("Alejandro Pablo Daniel Adrián Álvaro David Javier Sergio Carlos Marcos Diego Iván "
                       "Jorge Rubén Raúl Miguel Antonio Manuel José Francisco Juan Luis Alberto Fernando "
                       "Víctor Óscar Mario Hugo Unai Iker Aitor Mikel Jon Borja Gonzalo Ignacio Rodrigo Jaime "
                       "Andrés Gerard Pau Marc Jordi Oriol  Nacho Dani Joaquín Santiago Samuel Enrique "
                       "Rafael Ángel Tomás Cristian Eduardo"),
                 words("García Fernández González Rodríguez López Martínez Sánchez Pérez Gómez Martín Jiménez "
                       "Ruiz Hernández Díaz Moreno Muñoz Álvarez Romero Alonso Gutiérrez Navarro Torres "
                       "Domínguez Vázquez Ramos Gil Ramírez Serrano Blanco Molina Morales Suárez Ortega "
                       "Delgado Castro Ortiz Rubio Marín Sanz Núñez Iglesias Medina Garrido Cortés Castillo "
                       "Santos Lozano Guerrero Cano Prieto Méndez Cruz Calvo Gallego Vidal León Márquez "
                       "Herrera Peña Flores Cabrera Campos Vega Fuentes Carrasco Diez Caballero Reyes Nieto "
                       "Aguilar Pascual Santana Herrero Lorenzo Hidalgo Montero Ibáñez Giménez Ferrer Durán "
                       "Santiago Benítez Mora Vicente Vargas Arias Carmona Crespo Román Pastor Soto Sáez "
                       "Velasco Moya Soler Parra Esteban Bravo Gallardo Rojas Aranda Etxeberria Goikoetxea "
                       "Zubizarreta Aguirre Larrea Olabarria Puig Roca Serra Casals Pujol Ferrán"),
                 6, 25, true,
                 words("Villa San_Vicente Santa_Cruz Puerto Torre Castell Monte Vall Alcal Bena Cala Fuen "
                       "Lor Mar Mor Olm Pin Ribe Sal Tor Val Zar Arga Cas Esca Guada Lina Pala"),
                 words("ar ares ena illo ada ejo alba uente osa ona eda ero anca avera oria anes ira"),
                 words("Real_{} {}_CF CD_{} Atlético_{} UD_{} Deportivo_{} Club_{} Sporting_{} CF_{} "
                       "Racing_{} Unión_{}")});
  // Each town ending starts with an underscore and is therefore stored with a leading space.
  // Joined straight after "Río", " Verde" gives "Río Verde"; without the underscore it would be
  // "RíoVerde". A new ending that is a word of its own needs the same mark. "Defensores_de_{}"
  // needs both of its underscores, or it would be split into separate patterns, one of them
  // without a placeholder.
  all.push_back({"latam",
                 words("Juan Carlos Luis José Diego Matías Nicolás Santiago Sebastián Facundo Franco Lucas "
                       "Gonzalo Agustín Maximiliano Joaquín Emiliano Ezequiel Leandro Cristian Brian Jonathan "
                       "Kevin Jhon Yeison Duván Wílmer Andrés Felipe Camilo Julián Mauricio Rodrigo Rafael "
                       "Héctor Hugo Edson Jesús Alexis Jefferson Ronald Marlon Édgar Orlando Ramón Alan Ángel "
                       "Braian Thiago Valentín Tomás Lautaro Gastón Mathías Renzo Bryan Wilson Ever Éver"),
                 words("González Rodríguez Gómez Fernández López Díaz Martínez Pérez García Sánchez Romero "
                       "Sosa Álvarez Torres Ruiz Ramírez Flores Acosta Benítez Medina Herrera Suárez Aguirre "
                       "Giménez Gutiérrez Pereyra Rojas Molina Castro Ortiz Silva Núñez Luna Juárez Cabrera "
                       "Ríos Morales Godoy Ledesma Vera Quiroga Correa Cáceres Villalba Domínguez Peralta "
                       "Cardozo Paredes Ojeda Ayala Figueroa Vargas Mendoza Carrillo Orozco Salazar Valencia "
                       "Zapata Cuesta Mosquera Palacios Arboleda Quintero Montaño Caicedo Cortés Ibarra "
                       "Escobar Guzmán Chávez Castillo Navarro Maldonado Fuentes Bustos Olivera Píriz Cabral "
                       "Martino Ferreyra Bustamante Arévalo Barrios Saavedra Velázquez Espinoza Galeano"),
                 6, 20, true,
                 words("San_Martín Santa_Rosa Villa Puerto Río Monte Valle Cerro Llano Sierra Laguna Nueva "
                       "Alto Campo Costa Loma Bella Ciudad"),
                 words("_Verde _Grande _Alto _Claro _Hermoso _del_Sur _del_Norte _Nuevo _Azul _Viejo "
                       "_Dorado _Real _Bravo _Lindo"),
                 words("Club_{} Atlético_{} Deportivo_{} Independiente_{} Unión_{} {}_FC Sportivo_{} "
                       "Defensores_de_{} Racing_{} Real_{}")});
  // The endings are whole words with a leading underscore here as well, and some have a second one
  // inside: "São_José" followed by "_da_Serra" reads "São José da Serra". With 17 first pieces and
  // 12 endings there are 204 pairs, and 10 patterns turn those into at most 2040 club names.
  all.push_back({"portuguese",
                 words("João Pedro Lucas Gabriel Matheus Rafael Gustavo Felipe Bruno Thiago Guilherme Diego "
                       "Rodrigo André Vinícius Leonardo Caio Eduardo Ricardo Marcelo Fábio Renato Paulo "
                       "Luís Miguel Tiago Nuno Rui Hugo Diogo Gonçalo Francisco Rúben Daniel Vítor Wesley "
                       "Wellington Everton Anderson Danilo Douglas Júnior Alisson Willian Ronaldo Léo Igor "
                       "Arthur Davi Heitor Samuel Raphael Fernando Márcio Alex Cássio Emerson"),
                 words("Silva Santos Oliveira Souza Rodrigues Ferreira Alves Pereira Lima Gomes Costa Ribeiro "
                       "Martins Carvalho Almeida Lopes Soares Fernandes Vieira Barbosa Rocha Dias Nascimento "
                       "Andrade Moreira Nunes Marques Machado Mendes Freitas Cardoso Ramos Gonçalves Santana "
                       "Teixeira Araújo Pinto Correia Moura Cavalcanti Monteiro Batista Campos Castro Borges "
                       "Pires Reis Fonseca Sousa Tavares Magalhães Cunha Brito Coelho Azevedo Matos Guimarães "
                       "Queiroz Siqueira Duarte Xavier Farias Bezerra Sampaio Medeiros Prado Peixoto Valente "
                       "Figueiredo Loureiro Neves Barros Cruz Leite Melo Aguiar Serrano Faria Morais Paiva"),
                 30, 15, true,
                 words("São_José Santa_Luzia Vila Porto Rio Nova Campo Serra Boa Alto Ponte Monte Pedra "
                       "Barra Lagoa Palmeira Vale"),
                 words("_Verde _Alegre _Branco _Grande _do_Sul _Velho _Formoso _Bonito _Dourado _Novo "
                       "_da_Serra _Claro"),
                 words("{}_FC Esporte_Clube_{} Sport_{} CA_{} {}_EC Clube_{} Atlético_{} União_{} "
                       "Grêmio_{} Associação_{}")});
  // An apostrophe is an ordinary character to words(), so "D'Angelo" needs no special mark, while
  // "De_Luca", "De_Santis" and "De_Angelis" need the underscore to remain one family name. Digits
  // in a pattern are plain text too: "{}_1913" is stored as "{} 1913".
  all.push_back({"italian",
                 words("Marco Luca Andrea Matteo Alessandro Francesco Lorenzo Davide Simone Federico Riccardo "
                       "Gabriele Stefano Giuseppe Antonio Nicola Fabio Daniele Mattia Tommaso Emanuele "
                       "Alessio Giacomo Filippo Pietro Leonardo Manuel Cristian Michele Salvatore Vincenzo "
                       "Domenico Gianluca Roberto Paolo Claudio Massimo Luigi Giovanni Enrico Edoardo Samuele "
                       "Raffaele Christian Valerio Dario Ciro Gennaro Rocco Alberto Nicolò Diego Mirko"),
                 words("Rossi Russo Ferrari Esposito Bianchi Romano Colombo Ricci Marino Greco Bruno Gallo "
                       "Conti De_Luca Mancini Costa Giordano Rizzo Lombardi Moretti Barbieri Fontana Santoro "
                       "Mariani Rinaldi Caruso Ferrara Galli Martini Leone Longo Gentile Martinelli Vitale "
                       "Lombardo Serra Coppola De_Santis D'Angelo Marchetti Parisi Villa Conte Ferraro Ferri "
                       "Fabbri Bianco Marini Grasso Valentini Messina Sala De_Angelis Gatti Pellegrini "
                       "Palumbo Sanna Farina Rizzi Monti Cattaneo Morelli Amato Silvestri Mazza Testa Grassi "
                       "Pellegrino Carbone Giuliani Benedetti Barone Rossetti Caputo Montanari Guerra Palmieri "
                       "Bernardi Martino Fiore Ferretti Bellini Basile Riva Donati Piras Vitali Battaglia"),
                 0, 30, false,
                 words("Castel Monte Borgo Vill Porto Roc Sant Pie Val Fossa Cas Gra Lu Ter Mar Cor Ponte "
                       "Sera Ol Bel"),
                 words("ano ello ina ona ara ese aro igno etto uzzo ica ola iera ata"),
                 words("{}_Calcio AC_{} US_{} AS_{} {}_FC SS_{} {}_1913 Virtus_{} Sporting_{} Pro_{}")});
  // A hyphen neither separates nor gets replaced, so "Saint-Aubin" keeps its hyphen, whereas
  // "En_Avant_{}" turns into "En Avant {}". Six country rows use this id: France, Belgium,
  // Luxembourg, Haiti, Monaco and Martinique. A name added or removed here changes the pool for
  // all of them.
  all.push_back({"french",
                 words("Lucas Hugo Théo Nathan Louis Enzo Mathis Tom Jules Léo Gabriel Raphaël Arthur Maxime "
                       "Alexandre Antoine Thomas Nicolas Julien Romain Quentin Kevin Florian Clément Baptiste "
                       "Benjamin Adrien Valentin Mathieu Jérémy Yann Loïc Sébastien Pierre Paul Axel Kylian "
                       "Moussa Ibrahim Youssouf Wissam Rayan Yanis Malik Bilal Samir Karim Mehdi Corentin "
                       "Dylan Alexis Anthony Jordan Steve Christopher Ousmane Mamadou"),
                 words("Martin Bernard Dubois Thomas Robert Richard Petit Durand Leroy Moreau Simon Laurent "
                       "Lefebvre Michel Garcia David Bertrand Roux Vincent Fournier Morel Girard André Lefèvre "
                       "Mercier Dupont Lambert Bonnet François Martinez Legrand Garnier Faure Rousseau Blanc "
                       "Guerin Muller Henry Roussel Nicolas Perrin Morin Mathieu Clément Gauthier Dumont "
                       "Lopez Fontaine Chevalier Robin Masson Sanchez Gérard Nguyen Boyer Denis Lemaire "
                       "Duval Joly Gautier Roger Roche Roy Noël Meyer Lucas Meunier Jean Perez Marchand "
                       "Dufour Blanchard Marie Barbier Brun Dumas Brunet Schmitt Leroux Colin Fernandez "
                       "Pierre Renard Arnaud Rolland Caron Aubert Giraud Leclerc Vidal Bourgeois Renaud "
                       "Diallo Traoré Koné Camara Sissoko Mendy Touré Cissé  Bakayoko Diaby Konaté"),
                 0, 35, false,
                 words("Saint-Aubin Mont Beau Bourg Châtel Ville Roche Val Clair Mar Fon Ros Lan Brie "
                       "Pont Ver Sau Mor"),
                 words("ville mont court lac bourg ac eux ières y on ans oire"),
                 words("FC_{} AS_{} Olympique_{} Stade_{} {}_FC RC_{} US_{} SC_{} En_Avant_{} AJ_{}")});
  // The endings are lower case and carry no underscore, so "Neu" and "stadt" close up to
  // "Neustadt". The full stop in "1._FC_{}" is plain text and both underscores become spaces,
  // which gives "1. FC {}". Austria, Switzerland and Liechtenstein draw on this entry along with
  // Germany.
  all.push_back({"german",
                 words("Lukas Leon Finn Jonas Luca Paul Felix Maximilian Niklas Tim Jan Julian Moritz David "
                       "Florian Tobias Kevin Dennis Marco Sebastian Christian Daniel Alexander Philipp "
                       "Dominik Patrick Fabian Marcel Benjamin Robin Nico Kai Lars Sven Timo Jannik Till "
                       "Malte Henrik Lennart Mats Niclas Jonathan Elias Noah Ben Erik Matthias Stefan Markus "
                       "Thomas Andreas Florian Joshua Yannick Mario Kilian Manuel"),
                 words("Müller Schmidt Schneider Fischer Weber Meyer Wagner Becker Schulz Hoffmann Schäfer "
                       "Koch Bauer Richter Klein Wolf Schröder Neumann Schwarz Zimmermann Braun Krüger "
                       "Hofmann Hartmann Lange Schmitt Werner Schmitz Krause Meier Lehmann Schmid Schulze "
                       "Maier Köhler Herrmann König Walter Mayer Huber Kaiser Fuchs Peters Lang Scholz Möller "
                       "Weiß Jung Hahn Schubert Vogel Friedrich Keller Günther Frank Berger Winkler Roth Beck "
                       "Lorenz Baumann Franke Albrecht Schuster Simon Ludwig Böhm Winter Kraus Martin Schumacher "
                       "Krämer Vogt Stein Jäger Otto Sommer Groß Seidel Heinrich Brandt Haas Schreiber Graf "
                       "Schulte Dietrich Ziegler Kuhn Kühn Pohl Engel Horn Busch Bergmann Thomas Voigt Sauer"),
                 0, 40, false,
                 words("Alten Bad Berg Blum Burg Dorn Eich Eschen Falken Frei Grün Hasel Hohen Kirch Lin "
                       "Marien Neu Ober Ost Rosen Schön Stein Tann Wald Weiß Wester"),
                 words("au bach berg burg dorf feld hausen heim hof stadt tal furt ingen stedt"),
                 words("FC_{} SV_{} VfB_{} SC_{} TSV_{} VfL_{} {}_04 1._FC_{} SpVgg_{} FSV_{} Eintracht_{} "
                       "Union_{}")});
  // Family names with particles are written with one underscore per gap, so "van_der_Linden" is
  // one entry of three words. A plain space in its place would add "van", "der" and "Linden" as
  // three separate family names. The 18 first pieces and 10 endings allow 180 pairs.
  all.push_back({"dutch",
                 words("Daan Sem Thijs Lars Jesse Luuk Bram Stijn Ruben Tim Niels Kevin Joey Jordy Sven "
                       "Rick Bas Jeroen Wesley Davy Jasper Mats Teun Milan Noah Jayden Quincy Tahith Denzel "
                       "Jurriën Joël Marten Wout Pepijn Siem Koen Gijs Rens Tijmen Joris"),
                 words("de_Jong Jansen de_Vries van_den_Berg van_Dijk Bakker Janssen Visser Smit Meijer "
                       "de_Boer Mulder de_Groot Bos Vos Peters Hendriks van_Leeuwen Dekker Brouwer de_Wit "
                       "Dijkstra Smits de_Graaf van_der_Meer van_der_Linden Kok Jacobs de_Haan Vermeulen "
                       "van_den_Heuvel van_der_Veen van_den_Broek de_Bruijn de_Bruin van_der_Heijden Schouten "
                       "van_Beek Willems van_Vliet van_de_Ven Hoekstra Maas Verhoeven Koster van_Dam Prins "
                       "Blom Huisman Peeters Kuipers Veenstra Postma Wouters Timmermans Molenaar"),
                 0, 35, false,
                 words("Zuid Noord Oost West Groen Haar Hoog Ker Bloem Water Hout Zand Wijk Helm Dor "
                       "Brede Leer Sluis"),
                 words("dam wijk hoven veen berg dijk horst drecht broek meer"),
                 words("FC_{} {}_FC SC_{} VV_{} RKC_{} Go_Ahead_{} Sparta_{} Vitesse_{} {}_Boys")});
  // One pool serves six rows: Sweden, Norway, Denmark, Iceland, Finland and the Faroe Islands.
  // Names ending in "sson" and in "sen" are therefore mixed, and nothing in an entry ties a name
  // to one of these countries. Telling them apart would take a new id here and a changed row in
  // makeCountries().
  all.push_back({"nordic",
                 words("Erik Lars Anders Johan Mikkel Magnus Oscar Emil William Lucas Oliver Viktor Isak "
                       "Axel Filip Gustav Jonas Kristian Mathias Sander Henrik Jesper Rasmus Andreas Simon "
                       "Martin Markus Fredrik Ole Kasper Mads Frederik Sebastian Tobias Joakim Niklas Daniel "
                       "Aron Gylfi Hannes Alfred Elias Noah Hugo Ludvig Sigurd Tor Jens"),
                 words("Andersson Johansson Karlsson Nilsson Eriksson Larsson Olsson Persson Svensson Gustafsson "
                       "Pettersson Jonsson Jansson Hansson Lindberg Lindström Lindqvist Berg Lund Holm Strand "
                       "Hansen Johansen Olsen Larsen Andersen Pedersen Nilsen Kristiansen Jensen Karlsen "
                       "Johnsen Pettersen Eriksen Berg Haugen Hagen Johannessen Andreassen Jacobsen Dahl "
                       "Halvorsen Lie Moen Nielsen Sørensen Rasmussen Jørgensen Madsen Kristensen Poulsen "
                       "Christensen Thomsen Møller Mortensen Knudsen Sigurdsson Gudmundsson Jónsson Ekström "
                       "Sandberg Forsberg Sjöberg Wallin Engström Danielsson Håkansson Bergström Nyberg"),
                 0, 35, false,
                 words("Ny Väst Öster Norr Sand Lund Berg Ström Sjö Dal Ham Hol Skog Fjell Vik Ås Bro"),
                 words("köping borg vik stad by holm sund dal havn strand fjord sted"),
                 words("{}_IF {}_FF IFK_{} {}_BK FK_{} {}_IK SK_{} {}_FC AIK_{} {}_Boldklub")});
  // Shared by Poland, the Czech Republic and Slovakia, which is why Polish, Czech and Slovak
  // spellings stand in the same lists. Endings that begin with an accented letter, such as "ów",
  // are joined like the others, because words() copies their bytes unchanged.
  all.push_back({"westslavic",
                 words("Jakub Jan Kamil Mateusz Michał Piotr Paweł Tomasz Krzysztof Łukasz Bartosz Marcin "
                       "Adrian Dawid Patryk Damian Kacper Szymon Wojciech Przemysław Grzegorz Rafał Filip "
                       "Adam Ondřej Tomáš Lukáš Martin Petr Jiří Pavel Václav Vojtěch Matěj Marek Dominik "
                       "Milan Peter Juraj Róbert Stanislav Ľubomír"),
                 words("Nowak Kowalski Wiśniewski Wójcik Kowalczyk Kamiński  Zieliński Szymański "
                       "Woźniak Dąbrowski Kozłowski Jankowski Mazur Kwiatkowski Krawczyk Piotrowski Grabowski "
                       "Nowakowski Pawłowski Michalski Nowicki Adamczyk Dudek Zając Wieczorek Jabłoński Król "
                       "Majewski Olszewski Jaworski Wróbel Malinowski Pawlak Witkowski Walczak Stępień Górski "
                       "Rutkowski Michalak Sikora Ostrowski Baran Duda Szewczyk Tomaszewski Pietrzak Marciniak "
                       "Novák Svoboda Novotný Dvořák Černý Procházka Kučera Veselý Horák Němec Pokorný Marek "
                       "Pospíšil Hájek Král Jelínek Růžička Beneš Fiala Sedláček Doležal Zeman Kolář Navrátil "
                       "Čermák Vaněk Urban Blažek Kováč Horváth Varga Tóth Nagy Baláž Szabó Molnár Lukáč"),
                 0, 35, false,
                 words("Nowa Stara Biała Zielona Gór Kam Lub Ost Rad Sos Tar Wal Brzeg Hrad Kost Lip Nov "
                       "Pol Ryb"),
                 words("ów owo ice ka no ín ov any ec ovice"),
                 words("{}_FC KS_{} Górnik_{} Lech_{} Zagłębie_{} Slavia_{} FK_{} SK_{} Baník_{} Dukla_{} "
                       "Sparta_{}")});
  // Several first pieces are stems that need an ending to read as a name: "Bistr" with "ica" gives
  // "Bistrica", so they are not meant to be read as towns by themselves. The 17 pieces and 8
  // endings allow 136 pairs. Seven country rows, from Croatia to Bulgaria, use this id.
  all.push_back({"southslavic",
                 words("Luka Ivan Marko Nikola Stefan Filip Petar Josip Mateo Ante Dario Mario Marin Domagoj "
                       "Dejan Milan Nemanja Aleksandar Dušan Miloš Srđan Vladimir Uroš Lazar Andrej Bojan "
                       "Zoran Goran Edin Emir Amar Haris Kenan Jasmin Mirza Damjan Jan Žan Tilen Georgi "
                       "Dimitar Hristo Kristijan Bojan"),
                 words("Horvat Kovačević Babić Marić Jurić Novak Kovačić Knežević Vuković Marković Petrović "
                       "Matić Tomić Pavlović Božić Blažević Grgić Pavić Radić Perić Kralj Šarić Lovrić Vidović "
                       "Jovanović Nikolić Đorđević Stojanović Ilić Stanković Milošević Popović Mitrović "
                       "Živković Janković Todorović Kostić Ristić Lukić Savić Obradović Simić Lazić Marjanović "
                       "Hodžić Hadžić Begić Delić Mehmedović Kovač Zupan Krajnc Potočnik Mlakar Kos Vidmar "
                       "Golob Turk Ivanov Georgiev Dimitrov Petrov Stoyanov Todorov Kolev Nikolov Angelov "
                       "Stojanovski Nikolovski Trajkovski Ristovski "),
                 0, 35, false,
                 words("Novi Stari Bela Crna Velika Gornji Donji Slavon Drava Sava Kra Zagor Posav Bistr "
                       "Mlin Ribn Lipov"),
                 words("grad ica ovac evo ane ovo ina nik"),
                 words("NK_{} FK_{} HNK_{} {}_FC Radnički_{} OFK_{} Sloga_{} Borac_{} Željezničar_{}")});
  // The lists also hold names such as "Kazlauskas", "Bērziņš" and "Tamm", because the rows for
  // Lithuania, Latvia and Estonia point to this id next to those for Russia, Ukraine, Belarus and
  // Kazakhstan. As the pool is not divided by country, each of the seven can receive any name in
  // it.
  all.push_back({"eastslavic",
                 words("Aleksandr Dmitri Sergei Andrei Alexei Ivan Maksim Nikita Artem Kirill Denis Pavel "
                       "Roman Igor Vladislav Yuri Anton Mikhail Konstantin Fyodor Ilya Daniil Yegor Oleksandr "
                       "Andriy Serhiy Mykola Taras Bohdan Vitaliy Volodymyr Ruslan Vadym Yevhen Oleh Artur "
                       "Viktor Mantas Tomas Karlis Kristaps Raivo Mart Henri"),
                 words("Ivanov Smirnov Kuznetsov Popov Vasiliev Petrov Sokolov Mikhailov Novikov Fedorov "
                       "Morozov Volkov Alekseev Lebedev Semenov Egorov Pavlov Kozlov Stepanov Nikolaev Orlov "
                       "Andreev Makarov Nikitin Zakharov Zaitsev Solovyov Borisov Yakovlev Grigoriev Romanov "
                       "Vorobyov Sergeev Kovalenko Bondarenko Tkachenko Kravchenko Shevchuk Boyko Melnyk "
                       "Koval Oliynyk Lysenko Marchenko Rudenko Savchenko Petrenko Moroz Kovalchuk Polishchuk "
                       "Tkachuk Kazlauskas Jankauskas Petrauskas Bērziņš Kalniņš Ozoliņš Tamm Saar Sepp Mägi"),
                 0, 35, false,
                 words("Novo Staro Krasno Belo Zeleno Sosnov Lipetsk Kurgan Zarech Lesno Volzh Pri Zapad "
                       "Vostok Dnipro Rechi"),
                 words("grad sk ovo insk ovsk ets ino yevo"),
                 words("FC_{} Dynamo_{} Torpedo_{} Lokomotiv_{} Zenit_{} Spartak_{} Krylia_{} Metalist_{} "
                       "Shakhtar_{} Rotor_{}")});
  // This list mixes both kinds of ending. "_Mare" is a word of its own, so "Baia" gives "Baia
  // Mare", while "eni" is a suffix, so "Vaslu" gives "Vaslueni". The underscore alone makes the
  // difference. 12 first pieces and 6 endings give 72 pairs, and 7 patterns bring that to at most
  // 504 club names.
  all.push_back({"romanian",
                 words("Andrei Alexandru Ionuț Mihai Cristian Florin Bogdan Răzvan Adrian Gabriel Ciprian "
                       "Vlad Marius Ștefan Cosmin Claudiu Dragoș Sergiu Denis Nicolae Darius Tudor Robert "
                       "Valentin Constantin Radu"),
                 words("Popescu Ionescu Popa Pop Stan Dumitru Stoica Gheorghe Matei Ciobanu Rusu Munteanu "
                       "Constantin Marin Toma Moldovan Lazăr Florea Mihai Dinu Nistor Tănase Iordache Manea "
                       "Barbu Ene Cristea Surdu Moraru Tudose Voicu Neagu Andrei Olteanu Sandu Dobre Zamfir"),
                 0, 35, false, words("Baia Valea Câmpu Dealu Târgu Piatra Râmnicu Mir Vaslu Boto Cluj Sibi"),
                 words("lui _Mare _Nouă _Verde ești eni"),
                 words("FC_{} CS_{} Universitatea_{} Petrolul_{} {}_FC Sportul_{} Gloria_{}")});
  // The three empty braces stand for the two town lists and the club patterns, so this entry
  // provides names of people only. Whoever picks a town piece or a pattern has to test for an
  // empty list first, since neither front() nor any index is valid on an empty vector. Adding
  // clubs here means filling all three lists, as a pattern needs a town and a town needs both
  // pieces.
  all.push_back({"hungarian",
                 words("Bence Máté Levente Dávid Ádám Dániel Balázs Péter Gergő Zsolt Attila Tamás Roland "
                       "Dominik Milán Krisztián Ákos Norbert László Gábor"),
                 words("Nagy Kovács Tóth Szabó Horváth Varga Kiss Molnár Németh Farkas Balogh Papp Takács "
                       "Juhász Lakatos Mészáros Oláh Simon Rácz Fekete Szilágyi Török Fehér Balázs Gál Kis "
                       "Szűcs Kocsis Orsós Pintér Fodor Szalai Sipos Magyar Lukács Gulyás Bíró Király Katona"),
                 0,
                 35,
                 false,
                 {},
                 {},
                 {}});
  // Used for Greece and Cyprus. The endings attach directly, so "Nea" and "polis" give "Neapolis".
  // 12 first pieces and 8 endings make 96 pairs, and the 8 patterns raise that to at most 768 club
  // names.
  all.push_back({"greek",
                 words("Giorgos Dimitris Konstantinos Nikos Giannis Vasilis Christos Panagiotis Kostas "
                       "Thanasis Michalis Stelios Sotiris Petros Alexandros Andreas Lefteris Manolis "
                       "Charalampos Anastasios Kyriakos Marios Loukas"),
                 words("Papadopoulos Papadakis Georgiou Nikolaidis Oikonomou Dimitriou Konstantinou "
                       "Vasileiou Ioannou Christodoulou Karagiannis Pappas Makris Alexiou Antoniou "
                       "Athanasiou Michailidis Stavrou Theodorou Anagnostou Kyriakou Economou Panagiotou "
                       "Petridis Samaras Tsakalidis Fotopoulos Kouris Mavridis Galanis Karras Lazaridis"),
                 0, 35, false, words("Agia Nea Palaia Ano Kato Lefka Kalo Makry Mega Petra Ori Lim"),
                 words("kori polis ni ra tsa kastro chori nes"),
                 words("{}_FC AO_{} PAS_{} Asteras_{} Atromitos_{} Panetolikos_{} OFI_{} Iraklis_{}")});
  // Names of people only, with empty town and club lists, for the rows of Albania and Kosovo. The
  // empty braces still have to be written if anything is ever added after them, because the values
  // are matched by position.
  all.push_back({"albanian",
                 words("Arben Besart Blerim Granit Valon Arlind Ermir Elseid Taulant Ardian Flamur Lorik "
                       "Kastriot Endrit Armando Amir Ylli Bekim Milot Florent"),
                 words("Hoxha Krasniqi Berisha Gashi Shala Morina Kelmendi Hasani Bytyqi Rexhepi Leka "
                       "Murati Aliu  Selmani Ahmeti Zeqiri Demiri Sadiku Bajrami Dervishi Kastrati"),
                 0,
                 35,
                 false,
                 {},
                 {},
                 {}});
  // The spaces that end one literal and start the next form a single run: three after "Gelashvili"
  // and four before "Hovhannisyan" are skipped together as seven, so the family list has exactly
  // 10 entries. With 16 given names that makes 160 full names for Georgia and Armenia. The towns
  // and clubs are empty.
  all.push_back({"caucasus",
                 words("Giorgi Levan Davit Nika Luka Irakli Zurab Otar Aram Hovhannes Tigran Gevorg Artur "
                       "Vardan Karen Narek"),
                 words("Beridze Kapanadze Gelashvili   "
                       "    Hovhannisyan Ghazaryan Petrosyan "
                       "Sargsyan Harutyunyan Grigoryan Avetisyan"),
                 0,
                 30,
                 false,
                 {},
                 {},
                 {}});
  // "{}spor" has no underscore, so its suffix sits right against the town: "Kara" and "köy" give
  // "Karaköy", and the pattern then reads "Karaköyspor". Writing "{}_spor" would put a space
  // there. Azerbaijan uses this entry too, not the one used by Georgia and Armenia.
  all.push_back({"turkish",
                 words("Mehmet Mustafa Ahmet Ali Hüseyin Hasan İbrahim Emre Burak Serkan Ozan Arda Cengiz "
                       "Hakan Volkan Kerem Yusuf Oğuzhan Caner Cenk Berkay Efecan Kaan Umut Eren Okay "
                       "Mert Taylan Halil Tolga Orkun Ertuğrul Abdülkadir Rıdvan Furkan Enes Batuhan Doğukan"),
                 words("Yılmaz Kaya Demir Şahin Çelik Yıldız Yıldırım Öztürk Aydın Özdemir Arslan Doğan "
                       "Kılıç Aslan Çetin Kara Koç Kurt Özkan Şimşek Polat Korkmaz Özcan Erdem Çakır Aktaş "
                       "Güneş Akın Kaplan Bulut Tekin Bozkurt Keskin Ünal Turan Uçar Sarı Güler Acar Ateş "
                       "Tunç Başaran Karaca  Erkin Topal Akgün Sevinç Toprak Uysal"),
                 0, 20, false, words("Kara Ak Yeni Eski Büyük Küçük Deniz Dağ Göl Su Kızıl Sarı Yeşil Orta"),
                 words("köy su dere tepe kale ova pınar bahçe yurt ören"),
                 words("{}spor {}_FK {}_Belediyespor {}_SK {}_Gençlik {}_İdman_Yurdu")});
  // The hyphen keeps "Al-Harbi" together as one entry. The town endings start with an underscore,
  // so "Wadi" and "_al-Kabir" read "Wadi al-Kabir". The family list opens with a space and has
  // long gaps that run across literals; none of them produces an entry. Seventeen country rows
  // share this pool, so a change here reaches far beyond one country.
  all.push_back({"arabic",
                 words("Mohammed Ahmed Ali Omar Abdullah Khalid Youssef Hamza Ibrahim Mahmoud Mustafa Hassan "
                       "Hussein Karim Tarek Amr Salem Saleh Fahad Faisal Nasser Sultan Abdulrahman Turki "
                       "Nawaf Yasser Bilal Anas Adel Sofiane Riyad Yacine Achraf Hakim Nabil Walid Rachid "
                       "Mehdi Ismail Ayoub Zakaria Oussama Seifeddine Wahbi Aymen Ghaylen Fares Majed Saud"),
                 words(" Al-Harbi Al-Qahtani Al-Otaibi Al-Ghamdi Al-Zahrani "
                       "Al-Shehri   Al-Malki Al-Amri Al-Najei Al-Hamdan "
                       " Fathi Ashraf Hamed Abdelaziz  Said Mansour Benali "
                       "Bensaid Belkacem Bouzid    "
                       "       Sassi Haddad Khalil "
                       "Nasser Karam Hamdan Abbas Jaber Yousef Mahmoud Rashid Darwish"),
                 0, 30, false,
                 words("Al-Wadi Al-Nour Al-Fajr Al-Madina Al-Rawda Al-Bahr Al-Jabal Wadi Ain Bir Ras Dar"),
                 words("_al-Kabir _al-Sharqi _al-Gharbi _al-Jadid _al-Sahil _al-Nakhil"),
                 words("{}_Club {}_SC {}_FC Nadi_{} Ittihad_{} Shabab_{} Nahda_{}")});
  // One literal in the family list consists of spaces alone. It belongs to the gap between
  // "Kouamé" and "Kamara", which become neighbouring entries. Eighteen country rows depend on this
  // id, yet it has no town pieces and no club patterns, so clubs for those countries cannot be
  // built from it.
  all.push_back({"westafrican",
                 words("Moussa Mamadou Ibrahima Cheikh Abdoulaye Souleymane Ousmane Amadou Boubacar Modibo "
                       " Lassana Youssouf  Pape   Serge Franck Yves "
                       "Jean Christian Wilfried  Jérémie Didier Salomon Nicolas Eric Stéphane Cédric "
                       "Arnaud Junior Aurélien Hervé Brice Faustin Landry Chancel Prince Dieumerci Yannick"),
                 words("Diallo Traoré Koné Camara Keita Sow Bamba Cissé Touré Coulibaly Diop Ndiaye Faye Sarr "
                       "Gueye Mendy Sané Diatta Badji Sylla Konaté Doumbia Sissoko Diarra Sangaré "
                       "Kouassi Yao Kouamé        "
                       "         "
                       "     Kamara Bangoura Niang Ba Dieng "),
                 0,
                 25,
                 false,
                 {},
                 {},
                 {}});
  // Every town ending is a separate word with a leading underscore: "Cape" and "_Falls" give "Cape
  // Falls". 10 first pieces and 6 endings make 60 pairs, and with 5 patterns there are at most 300
  // club names for all the countries that share this id.
  all.push_back({"angloafrican",
                 words("Samuel Emmanuel Joseph Daniel David Victor Kelechi Wilfred Alex Ahmed Moses Peter "
                       "Chidera   Ademola Taiwo Kehinde Tunde Sadiq Jordan André Thomas "
                       "Kwame Kwadwo Kofi Mohammed Abdul Baba Jeffrey Thembinkosi Percy Bongani Teboho "
                       "Siyabonga Themba Khama Knowledge Tendai Marvelous Patson Enock Victor Michael"),
                 words("Okafor Okoro Nwankwo Eze Obi Adeyemi Adebayo Olayinka   Musa "
                       " Balogun   Chukwu Ogbu  Agu Mensah "
                       "Boateng Asamoah Owusu Appiah Ofori    Baba  "
                       "Lamptey   Mokoena    Tshabalala Khumalo Ndlovu "
                       "Moyo Mbeki Banda Phiri       Omondi Otieno"),
                 0, 25, false, words("Lake Cape Port River Green Hill Bay Sun Gold Iron"),
                 words("_Stars _Rangers _Harbour _City _Valley _Falls"),
                 words("{}_FC {}_United {}_Stars {}_City Royal_{}")});
  // Some pieces occur in both town lists, differing only in the capital, so a pair can double up,
  // as "Yama" and "yama" do in "Yamayama". The 13 first pieces and 10 endings allow 130 pairs, or
  // at most 910 club names over 7 patterns. Only the row for Japan uses this id.
  all.push_back({"japanese",
                 words("Takumi Daichi Yuto Kaito Haruto Sho Ren Riku Kenta Shota Ryota Yuki Hiroki Daiki "
                       "Takuya Kazuki Yusuke Keisuke Shinji Makoto Naoki Genki Ritsu Kaoru Wataru Junya "
                       " Hidemasa Yosuke Koji Kengo Ryo Tomoki Hayao Yuya Hiroshi Masato Tsubasa"),
                 words("Sato Suzuki Takahashi Tanaka Watanabe Ito Yamamoto Nakamura Kobayashi Kato Yoshida "
                       "Yamada Sasaki Yamaguchi Matsumoto Inoue Kimura Hayashi Shimizu Yamazaki Mori Abe "
                       "Ikeda Hashimoto Yamashita Ishikawa Nakajima Maeda Fujita Ogawa Goto Okada Hasegawa "
                       "Murakami Kondo Ishii Saito Sakamoto Endo Aoki Fujii Nishimura Fukuda Ota Miura "
                       "Takeuchi Nakano Okamoto Matsuda Harada Nakagawa "),
                 0, 30, false, words("Kita Minami Higashi Nishi Naka Yama Kawa Hama Shima Oka Taka Matsu Sakura"),
                 words("moto shima kawa yama hara saki oka no zawa ta"),
                 words("{}_FC {}_SC FC_{} {}_United Vissel_{} Sanfrecce_{} Cerezo_{}")});
  // Given names are hyphenated, so "Min-ho" stays one entry without an underscore. This is a small
  // town pool: 10 first pieces and 7 endings make 70 pairs, and 4 patterns make at most 280 club
  // names. Code that needs distinct names can run out after that many.
  all.push_back({"korean",
                 words("Min-ho Ji-hoon Seo-jun Do-yun Ha-jun Joon-young Sung-min Dong-hyun Jae-won "
                       "Hyun-jun Seung-woo Tae-yang Jin-woo Young-ho Kyung-soo Jong-min Sang-hoon Woo-jin "
                       "Min-seok Jun-seo"),
                 words("Kim Lee Park Choi Jung Kang Cho Yoon Jang Lim Han Oh Seo Shin Kwon Hwang Ahn Song "
                       "Yoo Hong Jeon Ko Moon Yang  Bae Baek Heo Nam Noh"),
                 0, 20, false, words("Dae Seo Nam Buk Dong Cheon Gang Su Hae Won"),
                 words("jeon gu san won ju cheon po"), words("{}_FC {}_Hyundai {}_United {}_Citizen")});
  // Shared by China PR, Hong Kong and Chinese Taipei. 12 first pieces and 8 endings make 96 pairs,
  // which 5 patterns turn into at most 480 club names.
  all.push_back({"chinese",
                 words("Wei Lei Jun Hao Yang Jie Tao Peng Bin Qiang Ming Long Chao Xin Yu Zhen Kai Rui Jian "
                       "Xiang Shuai Tianyi Jiahao Zhiyuan Junmin Yuning Binbin Lin Dawei Haochen"),
                 words("Wang Li Zhang Liu Chen Yang Huang Zhao Wu Zhou Xu Sun Ma Zhu Hu Guo He Gao Lin Luo "
                       "Zheng Liang Xie Song Tang Han Feng Deng Cao Peng Zeng Xiao Tian Dong Pan Yuan Cai "
                       "Jiang Yu Du Ye Cheng Wei Su Lu Ding Ren"),
                 0, 15, false, words("Jin Hai Shan Long Xin Tian Ping Dong Nan Bei Hong Qing"),
                 words("jiang zhou shan hai cheng an ning du"),
                 words("{}_FC {}_Taishan {}_City {}_Shenhua {}_Rongcheng")});
  // 20 given names and 20 family names allow 400 different full names, and Iran and Afghanistan
  // both draw from them. Beyond that number repeats cannot be avoided. There are no town pieces or
  // club patterns.
  all.push_back({"iranian",
                 words("Ali Mehdi Reza Mohammad Alireza Saeid Karim Vahid Ehsan Milad Morteza Omid Saman "
                       "Majid Ahmad Masoud Hamid Farid Navid Arash"),
                 words("Karimi Hosseini Rezaei Mohammadi Ahmadi Jafari Moradi Sadeghi Ebrahimi Ghasemi "
                       "Kazemi Rahimi Hashemi Mousavi Bagheri Nazari Sharifi Akbari Heidari Rostami"),
                 0,
                 30,
                 false,
                 {},
                 {},
                 {}});
  // A mixed pool for six rows: India, Vietnam, Thailand, Indonesia, the Philippines and Malaysia.
  // Given and family names are not paired by origin, so "Rahul" can meet "Nguyen". 22 given names
  // and 20 family names allow 440 combinations. The town and club lists are empty.
  all.push_back({"southasian",
                 words("Rahul Amit Vikram Arjun Rohit Anh Minh Duc Hoang Somchai Anan Budi Agus Rizky Mark "
                       "Hafiz Faiz Aiman Tuan Quang Supachai Pritam"),
                 words("Singh Kumar Sharma Das Nair Nguyen Tran Le Pham Srisai Chaiyasit Santoso Pratama "
                       "Wijaya Reyes Ismail Rahman Hassan Bautista Tanaka"),
                 0,
                 20,
                 false,
                 {},
                 {},
                 {}});
  return all;
}

// Each row gives the country name, the id of its culture and a number. The id must equal one from
// makeCultures() letter for letter; a mistyped one compiles and only shows when culture() is asked
// for it. Several countries may share an id, but each name must appear once, as country() returns
// the first match and a second row would never be reached.
std::vector<Country> makeCountries() {
  // England has to stay at the top, because country() falls back to the first row. The spelling of
  // a name is its key, accents included: "Curaçao" is found, "Curacao" is not. Similar names such
  // as "Guinea", "Guinea-Bissau" and "Equatorial Guinea", or "Congo" and "DR Congo", are rows of
  // their own.
  return {
      {"England", "english", 170},
      {"Scotland", "english", 28},
      {"Wales", "english", 12},
      {"Northern Ireland", "english", 8},
      {"Republic of Ireland", "english", 38},
      {"United States", "english", 36},
      {"Canada", "english", 8},
      {"Australia", "english", 24},
      {"New Zealand", "english", 3},
      {"Jamaica", "english", 3},
      {"Trinidad and Tobago", "english", 2},
      {"Barbados", "english", 2},
      {"Bermuda", "english", 2},
      {"Grenada", "english", 2},
      {"Guyana", "english", 2},
      {"Saint Kitts and Nevis", "english", 2},
      {"Antigua and Barbuda", "english", 2},
      {"Montserrat", "english", 2},
      {"Spain", "spanish", 105},
      {"Andorra", "spanish", 2},
      {"Argentina", "latam", 95},
      {"Colombia", "latam", 59},
      {"Chile", "latam", 39},
      {"Mexico", "latam", 36},
      {"Uruguay", "latam", 33},
      {"Paraguay", "latam", 25},
      {"Ecuador", "latam", 19},
      {"Peru", "latam", 18},
      {"Venezuela", "latam", 16},
      {"Bolivia", "latam", 17},
      {"Costa Rica", "latam", 2},
      {"Honduras", "latam", 2},
      {"Panama", "latam", 2},
      {"Guatemala", "latam", 2},
      {"El Salvador", "latam", 2},
      {"Cuba", "latam", 2},
      {"Dominican Republic", "latam", 2},
      {"Nicaragua", "latam", 2},
      {"Puerto Rico", "latam", 2},
      {"Brazil", "portuguese", 83},
      {"Portugal", "portuguese", 34},
      {"Angola", "portuguese", 2},
      {"Cape Verde", "portuguese", 2},
      {"Mozambique", "portuguese", 2},
      {"Guinea-Bissau", "portuguese", 2},
      {"São Tomé and Príncipe", "portuguese", 2},
      {"Italy", "italian", 73},
      {"San Marino", "italian", 2},
      {"Malta", "italian", 2},
      {"France", "french", 98},
      {"Belgium", "french", 27},
      {"Luxembourg", "french", 2},
      {"Haiti", "french", 2},
      {"Monaco", "french", 2},
      {"Martinique", "french", 2},
      {"Germany", "german", 120},
      {"Austria", "german", 30},
      {"Switzerland", "german", 23},
      {"Liechtenstein", "german", 2},
      {"Netherlands", "dutch", 43},
      {"Suriname", "dutch", 2},
      {"Curaçao", "dutch", 2},
      {"Sweden", "nordic", 35},
      {"Norway", "nordic", 34},
      {"Denmark", "nordic", 34},
      {"Iceland", "nordic", 4},
      {"Finland", "nordic", 8},
      {"Faroe Islands", "nordic", 2},
      {"Poland", "westslavic", 35},
      {"Czech Republic", "westslavic", 11},
      {"Slovakia", "westslavic", 6},
      {"Croatia", "southslavic", 13},
      {"Serbia", "southslavic", 14},
      {"Bosnia and Herzegovina", "southslavic", 6},
      {"Montenegro", "southslavic", 3},
      {"North Macedonia", "southslavic", 3},
      {"Slovenia", "southslavic", 6},
      {"Bulgaria", "southslavic", 3},
      {"Russia", "eastslavic", 9},
      {"Ukraine", "eastslavic", 7},
      {"Belarus", "eastslavic", 2},
      {"Kazakhstan", "eastslavic", 2},
      {"Lithuania", "eastslavic", 2},
      {"Latvia", "eastslavic", 2},
      {"Estonia", "eastslavic", 2},
      {"Moldova", "romanian", 2},
      {"Romania", "romanian", 28},
      {"Hungary", "hungarian", 4},
      {"Greece", "greek", 10},
      {"Cyprus", "greek", 2},
      {"Albania", "albanian", 4},
      {"Kosovo", "albanian", 3},
      {"Georgia", "caucasus", 3},
      {"Armenia", "caucasus", 2},
      {"Turkey", "turkish", 29},
      {"Azerbaijan", "turkish", 2},
      {"Saudi Arabia", "arabic", 34},
      {"Morocco", "arabic", 10},
      {"Algeria", "arabic", 6},
      {"Tunisia", "arabic", 3},
      {"Egypt", "arabic", 2},
      {"United Arab Emirates", "arabic", 3},
      {"Qatar", "arabic", 2},
      {"Iraq", "arabic", 2},
      {"Syria", "arabic", 2},
      {"Jordan", "arabic", 2},
      {"Lebanon", "arabic", 2},
      {"Libya", "arabic", 2},
      {"Kuwait", "arabic", 2},
      {"Bahrain", "arabic", 2},
      {"Oman", "arabic", 2},
      {"Palestine", "arabic", 2},
      {"Israel", "arabic", 2},
      {"Senegal", "westafrican", 13},
      {"Ivory Coast", "westafrican", 10},
      {"Cameroon", "westafrican", 10},
      {"Mali", "westafrican", 7},
      {"Guinea", "westafrican", 4},
      {"Burkina Faso", "westafrican", 2},
      {"Gabon", "westafrican", 2},
      {"DR Congo", "westafrican", 5},
      {"Congo", "westafrican", 2},
      {"Togo", "westafrican", 2},
      {"Benin", "westafrican", 2},
      {"Niger", "westafrican", 2},
      {"Central African Republic", "westafrican", 2},
      {"Chad", "westafrican", 2},
      {"Equatorial Guinea", "westafrican", 2},
      {"Madagascar", "westafrican", 2},
      {"Comoros", "westafrican", 2},
      {"Mauritania", "westafrican", 2},
      {"Nigeria", "angloafrican", 14},
      {"Ghana", "angloafrican", 12},
      {"Gambia", "angloafrican", 2},
      {"Sierra Leone", "angloafrican", 2},
      {"Liberia", "angloafrican", 2},
      {"South Africa", "angloafrican", 8},
      {"Zimbabwe", "angloafrican", 2},
      {"Zambia", "angloafrican", 2},
      {"Kenya", "angloafrican", 2},
      {"Uganda", "angloafrican", 2},
      {"Tanzania", "angloafrican", 2},
      {"Namibia", "angloafrican", 2},
      {"Malawi", "angloafrican", 2},
      {"Ethiopia", "angloafrican", 2},
      {"Sudan", "angloafrican", 2},
      {"Rwanda", "angloafrican", 2},
      {"Burundi", "angloafrican", 2},
      {"Japan", "japanese", 48},
      {"Korea Republic", "korean", 33},
      {"Korea DPR", "korean", 2},
      {"China PR", "chinese", 38},
      {"Hong Kong", "chinese", 2},
      {"Chinese Taipei", "chinese", 2},
      {"Iran", "iranian", 2},
      {"Afghanistan", "iranian", 2},
      {"India", "southasian", 2},
      {"Vietnam", "southasian", 2},
      {"Thailand", "southasian", 2},
      {"Indonesia", "southasian", 2},
      {"Philippines", "southasian", 2},
      {"Malaysia", "southasian", 2},
  };
}

}  // namespace

// Gives access to the one shared table. It is const and never resized after it is built, so
// references and pointers to its entries stay valid until the program's statics are destroyed.
const std::vector<Culture>& cultures() {
  // A function-local static is initialised on the first call, not at program start, so the lists
  // are split once and code running during static initialisation elsewhere can already use them.
  // Since C++11 threads that arrive at the same time wait until it is ready.
  static const std::vector<Culture> all = makeCultures();
  return all;
}

// Looks an id up by a linear scan, which is enough for a table of 26 entries. The comparison is
// exact, so "English" does not find "english". The returned reference points into the shared
// table: bind it to a const reference, as a plain copy would duplicate all the name lists.
const Culture& culture(std::string_view id) {
  for (const Culture& c : cultures()) {
    if (c.id == id) return c;
  }
  // Reached only when no entry has this id, for example after an id was renamed in one table and
  // not in the other. A debug build stops here. With NDEBUG defined the assert disappears and
  // control goes on to the return below.
  assert(false && "unknown culture");
  return cultures().front();
}

// Works like cultures(): the rows are built on the first call and shared from then on. The two
// tables are independent, and building this one does not look up the culture ids, so neither has
// to be created before the other.
const std::vector<Country>& countries() {
  static const std::vector<Country> all = makeCountries();
  return all;
}

// Finds a country by its full name, comparing whole strings, so "Guinea" cannot match "Equatorial
// Guinea". Case and accents count, and a name taken from outside data has to be spelled as in the
// table, such as "Korea Republic" or "China PR". To get the name lists, pass the culture id of the
// row on to culture().
const Country& country(std::string_view name) {
  for (const Country& c : countries()) {
    if (c.name == name) return c;
  }
  // The same scheme as in culture(): an unknown name stops a debug build, while with NDEBUG the
  // caller receives the row for England and cannot tell it from a real match. Input that may hold
  // other names has to be compared with countries() beforehand.
  assert(false && "unknown country");
  return countries().front();
}

}  // namespace pqdb
