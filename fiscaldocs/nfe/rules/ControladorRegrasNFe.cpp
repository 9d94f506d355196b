/*
 * Turns a schema package into the ordered rule list of its manual and runs those rules over one
 * NF-e document. Static tables give order, codes and class names; a catalogue filled once gives
 * each class its default texts and factory. Lista joins the two, registrar creates rule objects
 * from the result, and Executar hands each the document, drops the excepted ones and validates the
 * rest. Order matters because the first failing rule ends the run and is the one reported.
 * Document, exceptions and package must be set before Executar, as ExecutarRegras does.
 */
#include "fiscaldocs/nfe/rules/ControladorRegrasNFe.h"

#include "fiscaldocs/nfe/rules/CatalogoRegrasNFe.h"

#include <QHash>

#include <span>

namespace cv::fiscal::nfe {

namespace {

// One row of a manual's list, kept as plain literals that Lista turns into Qt strings on each
// call. The position of a row is part of its meaning, since rules are validated in table order.
struct RegistroDaLista
{
    // Searched for inside the caller's exceptions, so this is the name by which a rule is switched
    // off. It need not be unique in a list: vm50a has two GW16 rows with different classes, and
    // excepting GW16 drops both.
    const char *codigo;
    // Key into the catalogue, matched exactly. The one value that is not a class name, @GN16, is
    // replaced in Lista before the lookup. A name the catalogue lacks still yields a registration
    // there, and registrar then refuses the whole set.
    const char *classe;
    // Changes only the version handed to the rule's factory. Per-list arguments still follow the
    // manual of the list, so a marked row of vm50a would take the vm50a arguments while its rule
    // is created for vm50.
    bool manual50 = false;   // registered for vm50 instead of the list's manual
};

// A manual's list is its runs one after the other.
using Trecho = std::span<const RegistroDaLista>;

// From the identification to the transport: the registrations manuals 4.0 and 5.0 share, in order.
const RegistroDaLista kComumVm40Vm50[] = {
    {"GB10.2", "TfdNFeGB10_2"},
    {"GB10a", "TfdNFeGB10a"},
    {"GB12", "TfdNFeGB12"},
    {"GB12.1", "TfdNFeGB12_1"},
    {"GB13", "TfdNFeGB13"},
    {"GB17", "TfdNFeGB17"},
    {"GB20d", "TfdNFeGB20d"},
    {"GB20e", "TfdNFeGB20e"},
    {"GB20i", "TfdNFeGB20i"},
    {"GB22", "TfdNFeGB22"},
    {"GB22.1", "TfdNFeGB22_1"},
    {"GB23", "TfdNFeGB23"},
    {"GB25", "TfdNFeGB25"},
    {"GB25.1", "TfdNFeGB25_1"},
    {"GB25.2", "TfdNFeGB25_2"},
    {"GB26", "TfdNFeGB26"},
    {"GB28", "TfdNFeGB28"},
    {"GC02", "TfdNFeGC02"},
    {"GC02a", "TfdNFeGC02_a"},
    {"GC02a.1", "TfdNFeGC02_a1"},
    {"GC10", "TfdNFeGC10"},
    {"GC10.1", "TfdNFeGC10_1"},
    {"GC17", "TfdNFeGC17"},
    {"GD01", "TfdNFeGD01"},
    {"GE02", "TfdNFeGE02"},
    {"GE02.1", "TfdNFeGE02_1"},
    {"GE02.2", "TfdNFeGE02_2"},
    {"GE03", "TfdNFeGE03"},
    {"GE10", "TfdNFeGE10"},
    {"GE10.1", "TfdNFeGE10_1"},
    {"GE10.2", "TfdNFeGE10_2"},
    {"GE14", "TfdNFeGE14"},
    {"GE14.1", "TfdNFeGE14_1"},
    {"GE17", "TfdNFeGE17"},
    {"GF02", "TfdNFeGF02"},
    {"GF02a", "TfdNFeGF02_a"},
    {"GF07", "TfdNFeGF07"},
    {"GF07.1", "TfdNFeGF07_1"},
    {"GF07.2", "TfdNFeGF07_2"},
    {"GG02", "TfdNFeGG02"},
    {"GG02a", "TfdNFeGG02_a"},
    {"GG07", "TfdNFeGG07"},
    {"GG07.1", "TfdNFeGG07_1"},
    {"GG07.2", "TfdNFeGG07_2"},
    {"GI03", "TfdNFeGI03"},
    {"GI12", "TfdNFeGI12"},
    {"GI08", "TfdNFeGI08"},
    {"GI08.1", "TfdNFeGI08_1"},
    {"GI08.2", "TfdNFeGI08_2"},
    {"GI08.3", "TfdNFeGI08_3"},
    {"GI08.4", "TfdNFeGI08_4"},
    {"GI08.5", "TfdNFeGI08_5"},
    {"GI08.7", "TfdNFeGI08_7"},
    {"GI08.8", "TfdNFeGI08_8"},
    {"GN12", "TfdNFeGN12"},
    {"GN17", "TfdNFeGN17"},
    {"GU01", "TfdNFeGU01"},
    {"GU05", "TfdNFeGU05"},
    {"GX04", "TfdNFeGX04"},
    {"GX05", "TfdNFeGX05"},
    {"GX07", "TfdNFeGX07"},
    {"GX17", "TfdNFeGX17"},
    {"GI01", "TfdNFeGI01"},
    {"GI18", "TfdNFeGI18"},
    {"GY01", "TfdNFeGY01"},
};

// 91 registrations, in order.
const RegistroDaLista kInicioVm40[] = {
    {"GA03", "TfdNFeGA03"},
    {"GB07", "TfdNFeGB07"},
    {"GB09.1", "TfdNFeGB09"},
};
// Here GW12 comes before GW11, while the vm50 list has them the other way round. A document that
// breaks both is therefore reported under a different code in each manual, so sorting the rows
// would change results.
const RegistroDaLista kFimVm40[] = {
    {"GN28", "TfdNFeGN28"},
    {"GN28.1", "TfdNFeGN28_1"},
    {"GN28.2", "TfdNFeGN28_2"},
    {"GW03", "TfdNFeGW03"},
    {"GW04", "TfdNFeGW04"},
    {"GW05", "TfdNFeGW05"},
    {"GW06", "TfdNFeGW06"},
    {"GW07", "TfdNFeGW07"},
    {"GW08", "TfdNFeGW08"},
    {"GW09", "TfdNFeGW09"},
    {"GW10", "TfdNFeGW10"},
    {"GW12", "TfdNFeGW12"},
    {"GW11", "TfdNFeGW11"},
    {"GW13", "TfdNFeGW13"},
    {"GW14", "TfdNFeGW14"},
    {"GW15", "TfdNFeGW15"},
    {"GW18", "TfdNFeGW18"},
    {"GW19", "TfdNFeGW19"},
    {"GW20", "TfdNFeGW20"},
    {"GW21", "TfdNFeGW21"},
    {"GW22", "TfdNFeGW22"},
    {"GI05.2", "TfdNFeGI05_2"},
    {"GI05.3", "TfdNFeGI05_3"},
};
// The runs are walked left to right: 3 + 65 + 23 rows give the 91. The middle run is also used by
// vm50, so a row added to it enters both manuals, and one meant for vm40 alone belongs in the
// first or last run.
const Trecho kListaVm40[] = {kInicioVm40, kComumVm40Vm50, kFimVm40};

// 102 registrations, in order.
const RegistroDaLista kInicioVm50[] = {
    {"GA03", "TfdNFeGA03"},
    {"GB07", "TfdNFeGB07"},
};
// Many codes of vm40 return here under another class, so a code alone does not tell which test
// runs. GB09.1 also moves from the opening run to this one: a late emission date is now reported
// only if the rules before it pass.
const RegistroDaLista kFimVm50[] = {
    {"GN28.2", "TfdNFeGN28_2"},
    {"GW03", "TfdNFeGW03_NT003_2012"},
    {"GW04", "TfdNFeGW04_NT003_2012"},
    {"GW05", "TfdNFeGW05_NT003_2012"},
    {"GW06", "TfdNFeGW06_NT003_2012"},
    {"GW07", "TfdNFeGW07_NT003_2012"},
    {"GW08", "TfdNFeGW08_NT003_2012"},
    {"GW09", "TfdNFeGW09_NT003_2012"},
    {"GW10", "TfdNFeGW10_NT003_2012"},
    {"GW11", "TfdNFeGW11_NT003_2012"},
    {"GW12", "TfdNFeGW12_NT003_2012"},
    {"GW13", "TfdNFeGW13_NT003_2012"},
    {"GW14", "TfdNFeGW14_NT003_2012"},
    {"GW15", "TfdNFeGW15_NT003_2012"},
    {"GW18", "TfdNFeGW18_NT003_2012"},
    {"GW19", "TfdNFeGW19_NT003_2012"},
    {"GW20", "TfdNFeGW20_NT003_2012"},
    {"GW21", "TfdNFeGW21_NT003_2012"},
    {"GW22", "TfdNFeGW22_NT003_2012"},
    {"J02c", "TfdNFeJ02_c_NT003_2012"},
    {"GB09.1", "TfdNFeGB09_1_NT003_2012"},
    {"GL101", "TfdNFeGL101_NT003_2012"},
    {"GN28", "TfdNFeGN28_NT003_2012"},
    {"GN28.1", "TfdNFeGN28_1_NT003_2012"},
    {"GI05.2", "TfdNFeGI05_2"},
    {"GI05.3", "TfdNFeGI05_3"},
    {"GN16", "@GN16"},
    {"GB13a", "TfdNFeGB13a_NT003_2013"},
    {"GB13b", "TfdNFeGB13b_NT003_2013"},
    {"GB20", "TfdNFeGB20_NT003_2013"},
    {"GB20ha", "TfdNFeGB20ha_NT003_2013"},
    {"GB20ia", "TfdNFeGB20ia_NT003_2013"},
    {"GB20m", "TfdNFeGB20m_NT003_2013"},
    {"GB25.3", "TfdNFeGB25_3_NT003_2013"},
    {"GW16b", "TfdNFeGW16b_NT003_2013"},
};
// 2 + 65 + 35 rows give the 102.
const Trecho kListaVm50[] = {kInicioVm50, kComumVm40Vm50, kFimVm50};

// 158 registrations, in order.
const RegistroDaLista kRegistrosVm50a[] = {
    {"GA03", "TfdNFeGA03"},
    {"GB06", "TfdNFeGB06"},
    {"GB06.1", "TfdNFeGB06_1"},
    {"GB26.1", "TfdNFeGB26_1"},
    {"GB07", "TfdNFeGB07"},
    {"GB10.3", "TfdNFeGB10_3"},
    {"GB12", "TfdNFeGB12"},
    {"GB12.1", "TfdNFeGB12_1"},
    {"GB13", "TfdNFeGB13"},
    {"GB17", "TfdNFeGB17"},
    {"GB20d", "TfdNFeGB20d"},
    {"GB20e", "TfdNFeGB20e"},
    {"GB20i", "TfdNFeGB20i"},
    {"GB21.2", "TfdNFeGB21_2"},
    {"GB22", "TfdNFeGB22"},
    {"GB22.1", "TfdNFeGB22_1"},
    {"GB22.3", "TfdNFeGB22_3"},
    {"GB23", "TfdNFeGB23"},
    {"GB25", "TfdNFeGB25"},
    {"GB25.1", "TfdNFeGB25_1"},
    {"GB25.2", "TfdNFeGB25_2"},
    {"GB25.3", "TfdNFeGB25_3"},
    {"GB25.4", "TfdNFeGB25_4"},
    {"GB25b", "TfdNFeGB25b"},
    {"GB25.7", "TfdNFeGB25_7"},
    {"GB26", "TfdNFeGB26"},
    {"GB28", "TfdNFeGB28"},
    {"GC02", "TfdNFeGC02"},
    {"GC02a", "TfdNFeGC02_a"},
    {"GC02a.1", "TfdNFeGC02_a1"},
    {"GC10", "TfdNFeGC10"},
    {"GC10.1", "TfdNFeGC10_1"},
    {"GC17", "TfdNFeGC17"},
    {"GD01", "TfdNFeGD01"},
    {"GD01.2", "TfdNFeGD01_2"},
    {"GE02", "TfdNFeGE02"},
    {"GE02.1", "TfdNFeGE02_1"},
    {"GE02.2", "TfdNFeGE02_2"},
    {"GE03", "TfdNFeGE03"},
    {"GE10", "TfdNFeGE10"},
    {"GE10.1", "TfdNFeGE10_1"},
    {"GE10.2", "TfdNFeGE10_2_NT005_2013"},
    {"GE14", "TfdNFeGE14_NT005_2013"},
    {"GE14.1", "TfdNFeGE14_1_NT005_2013"},
    {"GE17", "TfdNFeGE17"},
    {"GF02", "TfdNFeGF02"},
    {"GF02a", "TfdNFeGF02_a"},
    {"GF07", "TfdNFeGF07"},
    {"GF07.1", "TfdNFeGF07_1"},
    {"GF07.2", "TfdNFeGF07_2"},
    {"GG02", "TfdNFeGG02"},
    {"GG02a", "TfdNFeGG02_a"},
    {"GG07", "TfdNFeGG07"},
    {"GG07.1", "TfdNFeGG07_1"},
    {"GG07.2", "TfdNFeGG07_2"},
    {"GI03", "TfdNFeGI03"},
    {"GI12", "TfdNFeGI12"},
    {"GI08", "TfdNFeGI08"},
    {"GI08.1", "TfdNFeGI08_1"},
    {"GI08.2", "TfdNFeGI08_2"},
    {"GI08.3", "TfdNFeGI08_3"},
    {"GI08.4", "TfdNFeGI08_4"},
    {"GI08.5", "TfdNFeGI08_5_NT005_2013"},
    {"GI08.7", "TfdNFeGI08_7"},
    {"GI08.8", "TfdNFeGI08_8_NT005_2013", true},
    {"GI08.9", "TfdNFeGI08_9"},
    {"GI08.10", "TfdNFeGI08_10"},
    {"GI08.12", "TfdNFeGI08_12"},
    {"GI08.13", "TfdNFeGI08_13"},
    {"GN12", "TfdNFeGN12"},
    {"GN17", "TfdNFeGN17_NT005_2013"},
    {"GU01", "TfdNFeGU01"},
    {"GU05.10", "TfdNFeGU05_10"},
    {"GX04", "TfdNFeGX04"},
    {"GX05", "TfdNFeGX05"},
    {"GX07", "TfdNFeGX07"},
    {"GX17", "TfdNFeGX17"},
    {"GI01", "TfdNFeGI01"},
    {"GI18", "TfdNFeGI18"},
    {"GY01", "TfdNFeGY01"},
    {"GYA01", "TfdNFeGYA01"},
    {"GW03", "TfdNFeGW03_NT003_2012"},
    {"GW04", "TfdNFeGW04_NT003_2012"},
    {"GW04.a", "TfdNFeGW04a"},
    {"GW05", "TfdNFeGW05_NT003_2012"},
    {"GW06", "TfdNFeGW06_NT003_2012"},
    {"GW07", "TfdNFeGW07_NT003_2012"},
    {"GW08", "TfdNFeGW08_NT003_2012"},
    {"GW09", "TfdNFeGW09_NT003_2012"},
    {"GW10", "TfdNFeGW10_NT003_2012"},
    {"GW11", "TfdNFeGW11_NT003_2012"},
    {"GW12", "TfdNFeGW12_NT003_2012"},
    {"GI08.20", "TfdNFeGI08_120_NT005_2013"},
    {"GI08.30", "TfdNFeGI08_130_NT005_2013"},
    {"GW13", "TfdNFeGW13_NT003_2012"},
    {"GW14", "TfdNFeGW14_NT003_2012"},
    {"GW15", "TfdNFeGW15_NT003_2012"},
    {"GW18", "TfdNFeGW18_NT003_2012"},
    {"GW19", "TfdNFeGW19_NT003_2012"},
    {"GW20", "TfdNFeGW20_NT003_2012"},
    {"GW21", "TfdNFeGW21_NT003_2012"},
    {"GW22", "TfdNFeGW22_NT003_2012"},
    {"J02c", "TfdNFeJ02_c_NT003_2012"},
    {"GB09.1", "TfdNFeGB09_1_NT003_2012"},
    {"GB09.2", "TfdNFeGB09_2"},
    {"GL101", "TfdNFeGL101_NT003_2012"},
    {"GN28", "TfdNFeGN28_NT003_2012"},
    {"GN28.1", "TfdNFeGN28_1_NT003_2012"},
    {"GE01", "TfdNFeGE01"},
    {"GE03a", "TfdNFeGE03a"},
    {"GE03a.1", "TfdNFeGE03a_1"},
    {"GE03a.2", "TfdNFeGE03a_2"},
    {"GE03a.3", "TfdNFeGE03a_3"},
    {"GE04", "TfdNFeGE04"},
    {"GE05", "TfdNFeGE05"},
    {"GE12", "TfdNFeGE12"},
    {"GE12.1", "TfdNFeGE12_1"},
    {"GE12.2", "TfdNFeGE12_2"},
    {"GE12.3", "TfdNFeGE12_3"},
    {"GE16.a", "TfdNFeGE16a"},
    {"GE17.1", "TfdNFeGE17_1"},
    {"GE17.2", "TfdNFeGE17_2"},
    {"GE17.3", "TfdNFeGE17_3"},
    {"GI23.b", "TfdNFeGI23_b"},
    {"GI23.d", "TfdNFeGI23_d"},
    {"GI23d.1", "TfdNFeGI23d_1"},
    {"GI23.e", "TfdNFeGI23_e"},
    {"GI29.a", "TfdNFeGI29_a"},
    {"GI50", "TfdNFeGI50"},
    {"GI51", "TfdNFeGI51"},
    {"GI54", "TfdNFeGI54"},
    {"GI54.1", "TfdNFeGI54_1"},
    {"GL102a", "TfdNFeGL102a"},
    {"GLB01.3", "TfdNFeGLB01_3"},
    {"GN16_04", "TfdNFeGN16_04"},
    {"GN16a", "TfdNFeGN16a"},
    {"GN16c", "TfdNFeGN16c"},
    {"GN17.10", "TfdNFeGN17_10"},
    {"GN17_2", "TfdNFeGN17_2"},
    {"GN28_2", "TfdNFeGN28_2_NT005_2013"},
    {"GQ01_2", "TfdNFeGQ01_2"},
    {"GS01_2", "TfdNFeGS01_2"},
    {"GW16a", "TfdNFeGW16a"},
    {"GW22b", "TfdNFeGW22b"},
    {"GW22c", "TfdNFeGW22c"},
    {"GW22d", "TfdNFeGW22d"},
    {"GW22e", "TfdNFeGW22e"},
    {"GW22f", "TfdNFeGW22f"},
    {"GX04.1", "TfdNFeGX04_1"},
    {"GZA01", "TfdNFeGZA01"},
    {"GZA01.1", "TfdNFeGZA01_1"},
    {"GZB02", "TfdNFeGZB02"},
    {"GI05.10", "TfdNFeGI05_10"},
    {"GI05.3", "TfdNFeGI05_3"},
    {"GN16", "TfdNFeGN16_NT005_2012"},
    {"GW16", "TfdNFeGW16_NT003_2012", true},
    {"GW16b", "TfdNFeGW16b_NT003_2013"},
    {"GW16", "TfdNFeGW16_NT005_2013", true},
};
// A single run, wrapped in an array so that Lista can walk it like the other two. It shares no
// rows with them: a change to the common run does not reach vm50a and has to be repeated here if
// it applies.
const Trecho kListaVm50a[] = {kRegistrosVm50a};

// The arguments one class gets differently from list to list.
struct ArgumentoDaLista
{
    // Compared with the class name after @GN16 has been resolved. Rows are keyed by class and not
    // by code, so every registration of that class in the list takes the same arguments.
    const char *classe;
    TVersaoManual manual;
    // Each pointer is tested by itself, so a row can replace the field and keep the code and
    // message. An empty literal is not null and would blank the text instead of keeping the
    // default.
    const char16_t *fieldName, *codigo, *mensagem;   // null: the catalogue's
};

// For example, TfdNFeGB22_1 has code 557 in the catalogue and keeps it in vm40 and vm50, but is
// registered with 711 and another message in vm50a. For TfdNFeGB09_1_NT003_2012 the field is more
// than a label: its test reads the date through FieldName(), so dhEmi_B09 in vm50a changes what is
// tested. A field text may also join two names with "ou", as TfdNFeGN12 does, and then cannot
// serve as the name of one field.
const ArgumentoDaLista kArgumentosDasListas[] = {
    {"TfdNFeGB13", TVersaoManual::vm40, u"refNFe_B13", nullptr, nullptr},
    {"TfdNFeGB13", TVersaoManual::vm50, u"refNFe_B13", nullptr, nullptr},
    {"TfdNFeGB13", TVersaoManual::vm50a, u"refNFe_BA02", nullptr, nullptr},
    {"TfdNFeGB17", TVersaoManual::vm40, u"CNPJ_B17", nullptr, nullptr},
    {"TfdNFeGB17", TVersaoManual::vm50, u"CNPJ_B17", nullptr, nullptr},
    {"TfdNFeGB17", TVersaoManual::vm50a, u"CNPJ_BA06", nullptr, nullptr},
    {"TfdNFeGB09_1_NT003_2012", TVersaoManual::vm50, u"dEmi_B09", nullptr, nullptr},
    {"TfdNFeGB09_1_NT003_2012", TVersaoManual::vm50a, u"dhEmi_B09", nullptr, nullptr},
    {"TfdNFeGN12", TVersaoManual::vm40, u"CST_N12", nullptr, nullptr},
    {"TfdNFeGN12", TVersaoManual::vm50, u"CST_N12 ou CSOSN_N12a", nullptr, nullptr},
    {"TfdNFeGN12", TVersaoManual::vm50a, u"CST_N12 ou CSOSN_N12a", nullptr, nullptr},
    {"TfdNFeGB22_1", TVersaoManual::vm40, nullptr, u"557",
     u"Rejeição: A Justificativa de entrada em Contingência deve ser informada"},
    {"TfdNFeGB22_1", TVersaoManual::vm50, nullptr, u"557",
     u"Rejeição: A Justificativa de entrada em Contingência deve ser informada"},
    {"TfdNFeGB22_1", TVersaoManual::vm50a, nullptr, u"711", u"Rejeição: NF-e com contingência off-line "},
    {"TfdNFeGI08_4", TVersaoManual::vm40, nullptr, u"522",
     u"Rejeição: CFOP de Operação Estadual e UF emitente difere UF destinatário"},
    {"TfdNFeGI08_4", TVersaoManual::vm50, nullptr, u"522",
     u"Rejeição: CFOP de Operação Estadual e UF emitente difere UF destinatário"},
    {"TfdNFeGI08_4", TVersaoManual::vm50a, nullptr, u"732", u"Rejeição: CFOP de operação interestadual e idDest <> 2"},
};

// The rule classes of the catalogue; the fix-ups are registered by the controller itself.
const QHash<QString, TfdClasseDeRegraNFe> &catalogoDeRegrasNFe()
{
    // Built on the first call and constant afterwards. Being local to the function, it does not
    // depend on the initialization order of other files' statics, and the language makes its first
    // construction thread-safe.
    static const QHash<QString, TfdClasseDeRegraNFe> catalogo = [] {
        QHash<QString, TfdClasseDeRegraNFe> c;
        // All four functions fill the same hash. Class names have to stay distinct across them,
        // because a QHash insert under an existing key replaces the earlier entry without notice.
        RegistrarRegrasDaIdentificacao(c);
        RegistrarRegrasDosParticipantes(c);
        RegistrarRegrasDosItens(c);
        RegistrarRegrasDosTotais(c);
        return c;
    }();
    return catalogo;
}

}  // namespace

// The result points into the static catalogue, so the caller does not own it and it stays valid
// until the program's statics are destroyed. The match is case-sensitive.
const TfdClasseDeRegraNFe *ClasseDeRegraNFe(const QString &classe)
{
    const auto &catalogo = catalogoDeRegrasNFe();
    const auto it = catalogo.constFind(classe);
    return it == catalogo.constEnd() ? nullptr : &it.value();
}

// Builds each registration in layers: the row's code and class, then the catalogue's texts, then
// the list's own arguments over them. The list is rebuilt on each call and does not look at the
// exceptions, which Executar applies later.
QList<TfdRegistroRegraNFe> TfdControllerRulesNFe::Lista(TVersaoEsquema esquema)
{
    const TVersaoManual manual = VersaoManualDoEsquema(esquema);
    QList<TfdRegistroRegraNFe> lista;
    // Generic because the lists are arrays of different lengths, three runs for vm40 and vm50 and
    // one for vm50a, and so have different types.
    auto montar = [&](const auto &trechos) {
        for (const Trecho &trecho : trechos) {
            for (const RegistroDaLista &r : trecho) {
                TfdRegistroRegraNFe reg;
                reg.Name = QString::fromLatin1(r.codigo);
                reg.Classe = QString::fromLatin1(r.classe);
                // Has to come before the catalogue lookup and the argument search, since both use
                // the final class name. The choice depends on the package and not on the manual:
                // within vm50, pl_006s takes the NT006_2013 class and the other packages the
                // NT005_2012 one.
                if (reg.Classe == QLatin1String("@GN16"))
                    reg.Classe = esquema == TVersaoEsquema::pl_006s ? QStringLiteral("TfdNFeGN16_NT006_2013")
                                                                   : QStringLiteral("TfdNFeGN16_NT005_2012");
                reg.VersaoManual = r.manual50 ? TVersaoManual::vm50 : manual;
                // A class missing from the catalogue leaves the three texts null here and is still
                // listed, so this method can describe a list that registrar would refuse to run.
                if (const TfdClasseDeRegraNFe *c = ClasseDeRegraNFe(reg.Classe)) {
                    reg.Mensagem = c->Mensagem;
                    reg.Codigo = c->Codigo;
                    reg.FieldName = c->FieldName;
                }
                // Runs after the defaults so that the list's arguments win. There is no break: if
                // two rows matched the same class and manual, the later one would decide each
                // field it fills.
                for (const ArgumentoDaLista &a : kArgumentosDasListas) {
                    if (a.manual != manual || reg.Classe != QLatin1String(a.classe))
                        continue;
                    if (a.fieldName)
                        reg.FieldName = QString::fromUtf16(a.fieldName);
                    if (a.codigo)
                        reg.Codigo = QString::fromUtf16(a.codigo);
                    if (a.mensagem)
                        reg.Mensagem = QString::fromUtf16(a.mensagem);
                }
                lista << reg;
            }
        }
    };
    // With no default label, a compiler that checks enum switches can point out a new manual that
    // has no case. The two manuals without a list give an empty result, and set 1 then runs no
    // rule for them.
    switch (manual) {
    case TVersaoManual::vm40: montar(kListaVm40); break;
    case TVersaoManual::vm50: montar(kListaVm50); break;
    case TVersaoManual::vm50a: montar(kListaVm50a); break;
    case TVersaoManual::vm202a:
    case TVersaoManual::vm30: break;
    }
    return lista;
}

// Creates every rule of the set before any is run, so a list that cannot be completed fails before
// the document is checked in part. Rules are appended, which is why Executar has to empty m_regras
// after each run.
void TfdControllerRulesNFe::registrar(int conjunto)
{
    // The fix-ups are created directly, without catalogue or package, so set 0 runs even for a
    // package that has no manual. Their order here is the order in which they run.
    if (conjunto == 0) {
        m_regras.push_back(std::make_unique<TfdNFeMorvo1>());
        m_regras.push_back(std::make_unique<TfdNFeMorvo2>());
        m_regras.push_back(std::make_unique<TfdNFeMorvo3>());
        m_regras.push_back(std::make_unique<TfdNFeMorvo4>());
        return;
    }
    // Any other number registers nothing, and Executar then returns without touching the document.
    if (conjunto != 1)
        return;
    // Exceptions are not consulted here: a missing class stops the set even when the caller has
    // excepted its code.
    for (const TfdRegistroRegraNFe &r : Lista(m_esquema)) {
        const TfdClasseDeRegraNFe *classe = ClasseDeRegraNFe(r.Classe);
        // A list naming a class this build lacks checks nothing: refused, never passed.
        if (!classe)
            throw EfdNFeRuleException(QStringLiteral(u"Regra %1 (%2) não disponível para validação da NFe.").arg(r.Name, r.Classe),
                                      m_documento ? m_documento->DiretorioLogErro : QString());
        // The factory receives the merged arguments of the registration and not the catalogue's
        // own, otherwise the per-list field, code and message would be lost. The version is the
        // row's, which can be vm50 inside the vm50a list.
        m_regras.push_back(classe->Criar(r.Name, r.VersaoManual, r.Mensagem, r.Codigo, r.FieldName));
    }
}

// Runs one set from registration to clean-up. The loop has no exit of its own for a failing rule:
// a violation has to leave Validar as an exception, and the rules after it are then not run.
void TfdControllerRulesNFe::Executar(int conjunto)
{
    // Empties m_regras on every way out, exceptions included. Without it a second Executar on the
    // same controller would run the old rules again ahead of the new ones. It is declared before
    // registrar is called so that a registration that throws halfway is cleared too.
    struct Esvaziar
    {
        std::vector<std::unique_ptr<TfdNFeRule>> &regras;
        ~Esvaziar() { regras.clear(); }
    } esvaziar{m_regras};
    registrar(conjunto);
    for (const auto &regra : m_regras) {
        // The rule gets the document before its test runs, since tests read their fields through
        // the rule object.
        regra->SetDataSet(m_documento);
        // Case-sensitive substring, as documented: "GB12.1" also skips "GB12".
        if (m_excecoes.contains(regra->Name()))
            continue;
        regra->Validar();
    }
}

// Uses a new controller for each run, so no rules carry over between calls. Exceptions and package
// are read from the component at this moment, which lets a caller change them between set 0 and
// set 1.
void ExecutarRegras(TfdNFeDataSets &componente, int conjunto)
{
    TfdControllerRulesNFe controlador;
    controlador.SetDataSet(&componente.documento());
    controlador.SetExcecoes(componente.ExcecoesDeRegras);
    controlador.SetVersaoEsquema(componente.VersaoEsquema());
    controlador.Executar(conjunto);
}

// Assigning Regras replaces whatever handler the component had before.
void LigarRegras(TfdNFeDataSets &componente)
{
    // The lambda holds a reference to the component and not a copy, so the component must outlive
    // every use of it. Its data set and text arguments are ignored: the rules run on the
    // component's own document. An exception from a rule passes through to the caller of Regras.
    componente.Regras = [&componente](TfdNFeCustomDataSet &, int conjunto, const QString &) {
        ExecutarRegras(componente, conjunto);
    };
}

}  // namespace cv::fiscal::nfe
