// The MDF-e content: the adapter operations made from a manifest's record, and the batch they
// build through the dataset adapter, checked against the official schemas and signed.
#include "manifests/mdfe/ConteudoMDFe.h"

#include "fiscaldocs/cte_mdfe/ExcecoesMDFe.h"
#include "fiscaldocs/cte_mdfe/MDFe.h"
#include "fiscaldocs/cte_mdfe/MDFeDatasetX.h"
#include "fiscaldocs/cte_mdfe/Utilitarios.h"
#include "fiscaldocs/cte_mdfe/UtilitariosMDFe.h"
#include "manifests/Instalacao.h"
#include "platform/xml/SchemaCache.h"
#include "platform/xml/XmlDocument.h"
#include "shell/Formatacao.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestPki.h"

#include <QDir>
#include <QFile>
#include <QLocale>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace cv::manifests::mdfe;
using cv::fiscal::mdfe::TfdMDFeDatasetX;
using Tipo = OperacaoMDFe::Tipo;

namespace {

// Used both for the default namespace put on elements cut out of a batch and for naming the signed
// element to the signature verifier, so the two must agree with the namespace of the schemas.
const QString kNsMdfe = QStringLiteral("http://www.portalfiscal.inf.br/mdfe");

// Builds a 44-digit key: 25 fixed digits, then `n` padded with zeros to 19. The final digit is
// simply the last digit of `n`, not a computed check digit, so these keys suit tests that look at
// count, order and shape.
QString chaveCTe(int n)
{
    return QStringLiteral("3514031122233300018157001%1").arg(n, 19, 10, QLatin1Char('0'));
}

// The base record that the tests alter. Its values carry masks, accents and stray blanks on
// purpose of the checks: the "as read" case expects "35.503.08" to come out as 3550308 and "
// TRANSPORTES LOGÍSTICA LTDA" as TRANSPORTES LOGISTICA LTDA. It has no trailer and no route, so
// cases add those.
DadosDoMDFe manifestoDeTeste()
{
    DadosDoMDFe d;
    d.Uf = QStringLiteral("SP");
    d.Ambiente = QStringLiteral("Homologação ");
    d.CnpjFilial = QStringLiteral("11.222.333/0001-81");
    d.Inscricao = QStringLiteral("111.222.333.444");
    d.NomeFantasia = QStringLiteral("TRANSLOG ");
    d.RazaoSocial = QStringLiteral(" TRANSPORTES LOGÍSTICA LTDA");
    d.Filial = QStringLiteral("01");
    d.TipoDeEndereco = QStringLiteral("RUA");
    d.Endereco = QStringLiteral("DAS CARGAS ");
    d.Numero = QStringLiteral("100");
    d.Bairro = QStringLiteral("CENTRO");
    d.Cidade = QStringLiteral("SÃO PAULO");
    d.Cep = QStringLiteral("01001-000");
    d.Fone = QStringLiteral("(11) 3333-4444");
    d.EMail = QStringLiteral(" fiscal@teste.com.br ");
    d.FilialDaViagem = QStringLiteral("01");
    d.NumeroDaViagem = QStringLiteral("00000010");
    d.CodigoIBGE = QStringLiteral("35.503.08");
    d.Placa = QStringLiteral("ABC-1234");
    d.Motorista = QStringLiteral("123.456.789-09");
    d.NomeDoMotorista = QStringLiteral("JOSÉ MOTORISTA ");
    d.Proprietario = QStringLiteral("44.555.666/0001-72");
    d.NomeDoProprietario = QStringLiteral("PROPRIETÁRIA LTDA");
    d.IEProprietario = QStringLiteral("222.333.444.555");
    // The owner's state differs from the vehicle's, SP, so a mix-up between UF_rodo_32 and
    // UF_rodo_36 makes a check fail.
    d.UfProprietario = QStringLiteral("PR");
    d.UfVeiculo = QStringLiteral("SP");
    d.CapacidadeEmKg = 12000.4;
    d.Lacre = QStringLiteral("  LACRE 998877");
    d.Manifesto = QStringLiteral("00000123");
    d.UfDestino = QStringLiteral("MG");
    d.CidadeDestino = QStringLiteral("BELO HORIZONTE ");
    d.IBGEDestino = QStringLiteral("31.062.00");
    d.ChavesCTe = {chaveCTe(1)};
    // The count is a field apart from the key list. A case that changes the number of keys and
    // looks at the total has to set both.
    d.QuantidadeDeCTe = 1;
    d.ValorDaNota = 1000;
    d.Peso = 1234.5;
    d.Observacoes = {QStringLiteral(" CARGA FRÁGIL "), QStringLiteral("ENTREGAR DE DIA")};
    // This date feeds two results: the emission time 2014-03-26T00:00:00 and the 1403 (year and
    // month) inside the access key. Changing it invalidates the prefixes listed in the check digit
    // test.
    d.DataDoServidor = QDateTime(QDate(2014, 3, 26), QTime(0, 0));
    return d;
}

// `dono` is a masked CPF or CNPJ, and which of the two it is decides the owner fields expected
// later. The owner's state, RJ, and the trailer's, MG, differ so that a swap shows up.
void comReboque(DadosDoMDFe &d, const QString &dono)
{
    d.SegundaPlaca = QStringLiteral("XYZ-9876");
    d.SegundoProprietario = dono;
    d.NomeSegundoProprietario = QStringLiteral("DONO DO REBOQUE");
    d.IESegundoProprietario = QStringLiteral("333.444.555.666");
    d.UfSegundoProprietario = QStringLiteral("RJ");
    d.UfVeiculoReboque = QStringLiteral("MG");
    d.CapacidadeEmKgReb = 25000;
}

// The value of every DefinirCampo of `nome`, in order.
QStringList valores(const std::vector<OperacaoMDFe> &ops, const QString &nome)
{
    // Returns a list rather than one value so that a comparison with a one-element list fails both
    // when the field is missing and when it is set twice.
    QStringList r;
    for (const OperacaoMDFe &op : ops)
        if (op.tipo == Tipo::DefinirCampo && op.nome == nome)
            r << op.valor;
    return r;
}

int grupos(const std::vector<OperacaoMDFe> &ops, const QString &nome)
{
    // Counts openings and ignores closings, so a group left open still counts as one. The
    // comparison yields a bool, which adds 0 or 1.
    int n = 0;
    for (const OperacaoMDFe &op : ops)
        n += op.tipo == Tipo::IncluirGrupo && op.nome == nome;
    return n;
}

// The fields set between the opening and the closing of each occurrence of `grupo`.
QList<QStringList> camposDosGrupos(const std::vector<OperacaoMDFe> &ops, const QString &grupo)
{
    // An occurrence without fields gives an empty inner list, which stays distinct from no
    // occurrence at all. Order is kept, so callers compare the exact sequence of fields.
    QList<QStringList> r;
    bool dentro = false;
    for (const OperacaoMDFe &op : ops) {
        if (op.tipo == Tipo::IncluirGrupo && op.nome == grupo) {
            // Stays set until the group of the same name closes, so fields of groups nested inside
            // it are collected too. It is set together with the append below, which guarantees
            // that `r.last()` has an element to work on.
            dentro = true;
            r.append(QStringList());
        } else if (op.tipo == Tipo::SalvarGrupo && op.nome == grupo) {
            dentro = false;
        } else if (dentro && op.tipo == Tipo::DefinirCampo) {
            r.last() << op.nome + QLatin1Char('=') + op.valor;
        }
    }
    return r;
}

class ConteudoMDFeTest : public ::testing::Test
{
protected:
    // The firms' names are settings held outside the record and would carry over into the next
    // test. Googletest runs this after a failed ASSERT as well, so an early return does not leave
    // them behind.
    void TearDown() override
    {
        for (const char *chave : {"VRK_02", "VRK_03", "VRK_04", "FELQUIRO_01_02", "FELQUIRO_03_04", "FELQUIRO_05", "CABRUNEL",
                                  "CABRUNEL_13_14", "TZ4000_03_04", "GORTESCA_03"})
            cv::manifests::instalacao::defineRazaoSocialDoEmitenteMDFe(QLatin1String(chave), QString());
        // Put back to a name, not emptied: the CALVENTO case of the content test expects VELMARDO
        // without defining it, while the last test overwrites this setting and then clears it.
        cv::manifests::instalacao::defineRazaoSocialDoEmitenteMDFe(QStringLiteral("CALVENTO_33"), QStringLiteral("VELMARDO"));
    }

    // Takes a new adapter for each call, so nothing set for an earlier batch can reach the next
    // one and two results can be compared as text.
    QString lote(const DadosDoMDFe &d)
    {
        TfdMDFeDatasetX ds;
        return montaLoteDoMDFe(ds, QStringLiteral("Esquemas\\1.00\\Mapping.txt"), d);
    }

    // A directory made for the running test. The signing test keeps its server lists and the
    // signed batch there.
    cv::test::TemporaryHome m_home;
};

// --- the operations ---------------------------------------------------------------------------

struct CasoDoConteudo {
    const char *nome;
    // Applied to a fresh base record, so a case states just what differs from it. The braces in
    // the table follow the member order: name, change, values, absent fields, groups. An empty
    // list means that nothing of that kind is checked.
    std::function<void(DadosDoMDFe &)> ajusta;
    std::vector<std::pair<const char *, const char *>> valores;   // field -> its one value
    std::vector<const char *> ausentes;                            // fields never set
    std::vector<std::pair<const char *, int>> grupos;              // group -> occurrences
};

TEST_F(ConteudoMDFeTest, ValuesAndFormatsOfTheContent)
{
    // The same source can feed two formats: manifest 00000123 becomes nMDF 123 without its leading
    // zeros, while cMDF keeps the eight digits. Values carry two decimals and weights four, so
    // 1234.5 becomes 1234.5000, and the capacity 12000.4 is written as the whole number 12000.
    const CasoDoConteudo casos[] = {
        {"as read",
         [](DadosDoMDFe &) {},
         {{"cUF_5", "35"}, {"tpAmb_6", "2"}, {"nMDF_10", "123"}, {"cMDF_11", "00000123"}, {"dhEmi_14", "2014-03-26T00:00:00"},
          {"UFIni_18", "SP"}, {"UFFim_19", "MG"}, {"cMunCarrega_21", "3550308"}, {"xMunCarrega_22", "SAO PAULO"},
          {"CNPJ_26", "11222333000181"}, {"IE_27", "111222333444"}, {"xNome_28", "TRANSPORTES LOGISTICA LTDA"},
          {"xFant_29", "TRANSLOG"}, {"xLgr_31", "RUA DAS CARGAS"}, {"cMun_35", "3550308"}, {"CEP_37", "01001000"},
          {"fone_39", "1133334444"}, {"email_40", "fiscal@teste.com.br"}, {"placa_rodo_6", "ABC1234"},
          {"capKG_rodo_8", "12000"}, {"xNome_rodo_13", "JOSE MOTORISTA"}, {"CPF_rodo_14", "12345678909"},
          {"cMunDescarga_46", "3106200"}, {"xMunDescarga_47", "BELO HORIZONTE"}, {"qCTe_69", "1"},
          {"vCarga_73", "1000.00"}, {"qCarga_75", "1234.5000"}, {"nLacre_77", "LACRE 998877"},
          {"infCpl_80", "CARGA FRAGIL ENTREGAR DE DIA"}},
         {"Id_3"},
         {{"infMunCarrega", 1}, {"infPercurso", 0}, {"infCTe", 1}, {"lacres", 1}}},
        {"production environment", [](DadosDoMDFe &d) { d.Ambiente = QStringLiteral(" Produção "); }, {{"tpAmb_6", "1"}}, {}, {}},
        {"CNPJ owner",
         [](DadosDoMDFe &) {},
         {{"CNPJ_rodo_29", "44555666000172"}, {"xNome_rodo_30", "PROPRIETARIA LTDA"}, {"IE_rodo_31", "222333444555"},
          {"UF_rodo_32", "PR"}, {"UF_rodo_36", "SP"}},
         {"CPF_rodo_28"},
         {}},
        {"CPF owner",
         [](DadosDoMDFe &d) { d.Proprietario = QStringLiteral("987.654.321-00 "); },
         {{"CPF_rodo_28", "98765432100"}, {"xNome_rodo_30", "PROPRIETARIA LTDA"}, {"IE_rodo_31", "0"}, {"UF_rodo_32", "PR"}},
         {"CNPJ_rodo_29"},
         {}},
        {"three CT-e",
         [](DadosDoMDFe &d) {
             // The three keys share one unloading city, hence three infCTe groups but a single
             // infMunDescarga.
             d.ChavesCTe = {chaveCTe(1), chaveCTe(2), chaveCTe(3)};
             d.QuantidadeDeCTe = 3;
         },
         {{"qCTe_69", "3"}},
         {},
         {{"infCTe", 3}, {"infMunDescarga", 1}}},
        {"totals with a point whatever the locale",
         [](DadosDoMDFe &d) {
             // Two decimals for the value and four for the weight: 1234567.891 gives 1234567.89,
             // and 0.12345 is rounded up to 0.1235 where cutting would leave 0.1234. With the
             // German default locale set below, a locale-aware conversion would write a comma
             // instead.
             d.ValorDaNota = 1234567.891;
             d.Peso = 0.12345;
         },
         {{"vCarga_73", "1234567.89"}, {"qCarga_75", "0.1235"}},
         {},
         {}},
        {"seal of 70 characters",
         [](DadosDoMDFe &d) { d.Lacre = QStringLiteral("   ") + QString(60, QLatin1Char('A')) + QStringLiteral("BBBBBBBBBB"); },
         {{"nLacre_77", "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"}},
         {},
         {{"lacres", 1}}},
        {"route of two states",
         [](DadosDoMDFe &d) { d.Percurso = {QStringLiteral("PR "), QStringLiteral("SC")}; },
         {},
         {},
         {{"infPercurso", 2}}},
        {"long phone and CEP",
         [](DadosDoMDFe &d) {
             // Non-digits go first and the length limit applies afterwards. The phone leaves
             // 0113333444455, 13 digits, cut to the first 12; the CEP leaves 1234567890, cut to 8.
             // Cutting before removing the mask would lose digits that belong in the result.
             d.Fone = QStringLiteral(" (011) 3333-4444 r.55");
             d.Cep = QStringLiteral("1234-567890");
         },
         {{"fone_39", "011333344445"}, {"CEP_37", "12345678"}},
         {},
         {}},
        {"VRK TRANSPORTES at branch 05 keeps the session's legal name",
         [](DadosDoMDFe &d) {
             // No rule covers branch 05, so the legal name comes from the record even though names
             // for branches 02, 03 and 04 are defined.
             d.NomeFantasia = QStringLiteral("VRK TRANSPORTES");
             d.Filial = QStringLiteral("05");
         },
         {{"xNome_28", "TRANSPORTES LOGISTICA LTDA"}, {"xFant_29", "VRK TRANSPORTES"}},
         {},
         {}},
        {"VRK TRANSPORTES at branch 03 carries the branch's firm",
         [](DadosDoMDFe &d) {
             // The trailing blank must not stop the firm from being recognised. The configured
             // name is defined below with an accent, TRÊS, and is expected as TRES: a replaced
             // name goes through the same accent removal as the record's own.
             d.NomeFantasia = QStringLiteral("VRK TRANSPORTES ");
             d.Filial = QStringLiteral("03");
         },
         {{"xNome_28", "VRK TRES TRANSPORTES LTDA"}, {"xFant_29", "VRK TRANSPORTES"}},
         {},
         {}},
        {"CALVENTO at branch 33", [](DadosDoMDFe &d) {
             // This firm's name is not among those defined below, so the case relies on the
             // setting already holding VELMARDO.
             d.NomeFantasia = QStringLiteral("CALVENTO");
             d.Filial = QStringLiteral("33");
         },
         {{"xNome_28", "VELMARDO"}}, {}, {}},
        {"CABRUNEL: one firm, another for 13", [](DadosDoMDFe &d) {
             d.NomeFantasia = QStringLiteral("CABRUNEL");
             d.Filial = QStringLiteral("13");
         },
         {{"xNome_28", "CABRUNEL TREZE LTDA"}}, {}, {}},
        {"CABRUNEL elsewhere", [](DadosDoMDFe &d) {
             d.NomeFantasia = QStringLiteral("CABRUNEL");
             d.Filial = QStringLiteral("02");
         },
         {{"xNome_28", "CABRUNEL LTDA"}}, {}, {}},
    };
    // Every firm's name defined: only the rule decides which is used.
    for (const auto &[chave, razao] : {std::pair{"VRK_02", "VRK DOIS LTDA"}, {"VRK_03", "VRK TRÊS TRANSPORTES LTDA"},
                                       {"VRK_04", "VRK QUATRO LTDA"}, {"FELQUIRO_05", "FELQUIRO CINCO LTDA"},
                                       {"CABRUNEL", "CABRUNEL LTDA"}, {"CABRUNEL_13_14", "CABRUNEL TREZE LTDA"}})
        cv::manifests::instalacao::defineRazaoSocialDoEmitenteMDFe(QLatin1String(chave), QString::fromUtf8(razao));
    // The default locale is shared by the whole process. The checks in the loop are EXPECTs, which
    // do not return on failure, so the reset after the loop is still reached when a comparison
    // fails.
    QLocale::setDefault(QLocale(QLocale::German));

    for (const CasoDoConteudo &c : casos) {
        SCOPED_TRACE(c.nome);
        DadosDoMDFe d = manifestoDeTeste();
        c.ajusta(d);
        const std::vector<OperacaoMDFe> ops = conteudoDoMDFe(d);
        // Comparing with a one-element list also proves that the field was set exactly once.
        for (const auto &[campo, valor] : c.valores)
            EXPECT_EQ(valores(ops, QLatin1String(campo)), QStringList{QString::fromUtf8(valor)}) << campo;
        for (const char *campo : c.ausentes)
            EXPECT_TRUE(valores(ops, QLatin1String(campo)).isEmpty()) << campo;
        for (const auto &[grupo, n] : c.grupos)
            EXPECT_EQ(grupos(ops, QLatin1String(grupo)), n) << grupo;
    }
    // Without this, tests that run later in the same process would format numbers the German way.
    QLocale::setDefault(QLocale::c());
}

// The veicReboque group is opened once whether or not there is a trailer; what changes is its
// fields. The whole sequence is compared, so an extra, missing or misplaced field fails the case.
TEST_F(ConteudoMDFeTest, TheTrailerGroup)
{
    struct Caso {
        const char *nome;
        QString placa, dono;
        QStringList campos;
    };
    // Without a trailer the group carries six empty fields and nothing about an owner. The batch
    // then leaves the group out, as the batch test checks.
    const QStringList vazio = {QStringLiteral("cInt_rodo_16="), QStringLiteral("placa_rodo_17="), QStringLiteral("tara_rodo_18="),
                               QStringLiteral("capKG_rodo_19="), QStringLiteral("capM3_rodo_20="), QStringLiteral("RNTRC_rodo_22=")};
    // The plate and the capacity come from the record, with the plate's hyphen removed. The other
    // four values are fixed for a trailer and have no counterpart in what `comReboque` fills in.
    const QStringList comum = {QStringLiteral("cInt_rodo_16=002"), QStringLiteral("placa_rodo_17=XYZ9876"),
                               QStringLiteral("tara_rodo_18=5000"), QStringLiteral("capKG_rodo_19=25000"),
                               QStringLiteral("capM3_rodo_20=400"), QStringLiteral("RNTRC_rodo_22=00000000")};
    // UF_rodo_41 is the state of the trailer's owner and UF_rodo_44 that of the trailer itself.
    const QStringList fim = {QStringLiteral("UF_rodo_41=RJ"), QStringLiteral("tpProp_42=0"), QStringLiteral("tpCar_rodo_43=00"),
                             QStringLiteral("UF_rodo_44=MG")};
    const Caso casos[] = {
        {"none", QString(), QString(), vazio},
        {"blank plate mask", QStringLiteral("   -    "), QString(), vazio},
        {"CPF owner", QStringLiteral("XYZ-9876"), QStringLiteral("987.654.321-00"),
         comum + QStringList{QStringLiteral("CPF_rodo_37=98765432100"), QStringLiteral("xNome_rodo_39=DONO DO REBOQUE"),
                             QStringLiteral("IE_rodo_40=0")} + fim},
        {"CNPJ owner", QStringLiteral("XYZ-9876"), QStringLiteral("44.555.666/0001-72"),
         comum + QStringList{QStringLiteral("CNPJ_rodo_38=44555666000172"), QStringLiteral("xNome_rodo_39=DONO DO REBOQUE"),
                             QStringLiteral("IE_rodo_40=333444555666")} + fim},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        DadosDoMDFe d = manifestoDeTeste();
        comReboque(d, c.dono);
        // Must follow `comReboque`, which sets a plate of its own. In the two cases without a
        // trailer, the owner's name, the states and the capacity stay filled and still must not
        // appear.
        d.SegundaPlaca = c.placa;
        EXPECT_EQ(camposDosGrupos(conteudoDoMDFe(d), QStringLiteral("veicReboque")), QList<QStringList>{c.campos});
    }
}

TEST_F(ConteudoMDFeTest, GroupsOpenAndCloseInTheOrderOfTheLayout)
{
    // Renders openings as + and closings as - and compares one string, so both order and nesting
    // are checked: condutor, veicReboque and disp lie inside rodo. infMunDescarga closes before
    // the first infCTe opens, and the adapter is what later places the CT-e within the city.
    DadosDoMDFe d = manifestoDeTeste();
    d.ChavesCTe = {chaveCTe(1), chaveCTe(2)};
    QStringList ordem;
    for (const OperacaoMDFe &op : conteudoDoMDFe(d))
        if (op.tipo != Tipo::DefinirCampo)
            ordem << (op.tipo == Tipo::IncluirGrupo ? QStringLiteral("+") : QStringLiteral("-")) + op.nome;
    EXPECT_EQ(ordem.join(QLatin1Char(' ')),
              QStringLiteral("+infMunCarrega -infMunCarrega +rodo +condutor -condutor +veicReboque -veicReboque +disp -disp -rodo "
                             "+infMunDescarga -infMunDescarga +infCTe -infCTe +infCTe -infCTe +lacres -lacres"));
}

// --- the access key ---------------------------------------------------------------------------

TEST_F(ConteudoMDFeTest, AccessKeyCheckDigit)
{
    // Prefixes (cUF, AAMM, CNPJ, model, series, number, emission type, code) by the remainder of
    // their weighted sum: 11 - remainder, 0 for remainders 0 and 1.
    struct Caso {
        const char *manifesto, *prefixo;
        // Labels the case in a failure message; it is not compared with anything.
        int resto;
        const char *digito;
    };
    // The usual weights run from 2 to 9 from the right and start over. A one-digit manifest number
    // n appears twice, in the code with weight 2 and in the number with weight 3, adding 5n to the
    // 317 of the other digits. For 3 the sum is 332, remainder 2, digit 9; for 7 it is 352,
    // remainder 0, digit 0.
    const Caso casos[] = {
        {"00000007", "3514031122233300018158001000000007100000007", 0, "0"},
        {"00000005", "3514031122233300018158001000000005100000005", 1, "0"},
        {"00000009", "3514031122233300018158001000000009100000009", 10, "1"},
        {"00000003", "3514031122233300018158001000000003100000003", 2, "9"},
        {"00000008", "3514031122233300018158001000000008100000008", 5, "6"},
        {"00000013", "3514031122233300018158001000000013100000013", 9, "2"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.resto);
        DadosDoMDFe d = manifestoDeTeste();
        d.Manifesto = QLatin1String(c.manifesto);
        const QString chave = chaveDoMDFe(d);
        EXPECT_EQ(chave, QLatin1String(c.prefixo) + QLatin1String(c.digito));
        // The digit sent as a field of its own must equal the last one of the key, since both
        // describe the same calculation.
        EXPECT_EQ(valores(conteudoDoMDFe(d), QStringLiteral("cDV_12")), QStringList{QLatin1String(c.digito)});
    }
}

// --- the batch the adapter builds ------------------------------------------------------------

QString valorNoLote(const cv::xml::Document &doc, const QString &caminho)
{
    QString xpath = QStringLiteral("string(/");
    for (const QString &passo : caminho.split(QLatin1Char('/')))
        xpath += passo.startsWith(QLatin1Char('@')) ? QStringLiteral("/") + passo : QStringLiteral("/*[local-name()='%1']").arg(passo);
    return doc.evaluateString(xpath + QLatin1Char(')'));
}

// Counts matches under all the parents that fit the path, so CT-e spread over several cities would
// be added together. Unlike `valorNoLote`, it treats each step as an element name and takes no
// attribute steps.
int quantosNoLote(const cv::xml::Document &doc, const QString &caminho)
{
    QString xpath = QStringLiteral("count(/");
    for (const QString &passo : caminho.split(QLatin1Char('/')))
        xpath += QStringLiteral("/*[local-name()='%1']").arg(passo);
    return doc.evaluateString(xpath + QLatin1Char(')')).toInt();
}

TEST_F(ConteudoMDFeTest, TheBatchCarriesTheContentWhereTheLayoutPutsIt)
{
    DadosDoMDFe d = manifestoDeTeste();
    d.Proprietario = QStringLiteral("987.654.321-00");
    d.ChavesCTe = {chaveCTe(1), chaveCTe(2), chaveCTe(3)};
    d.QuantidadeDeCTe = 3;
    // The name already contains the text &amp; as plain data. It has to be escaped like the rest,
    // giving &amp;amp; in the file, so that a parser returns the original; leaving it as it stands
    // would turn it into a bare ampersand.
    d.NomeDoProprietario = QStringLiteral("A & B <C> &amp; D");
    const QString xml = lote(d);
    const auto doc = cv::xml::Document::parse(xml);
    const QString chave = chaveDoMDFe(d);

    // The content does not set Id_3, so this proves that the batch gets its Id along the way, as
    // the letters MDFe followed by the key.
    EXPECT_EQ(valorNoLote(doc, QStringLiteral("enviMDFe/MDFe/infMDFe/@Id")), QStringLiteral("MDFe") + chave);
    EXPECT_EQ(valorNoLote(doc, QStringLiteral("enviMDFe/MDFe/infMDFe/ide/cDV")), chave.right(1));
    EXPECT_EQ(valorNoLote(doc, QStringLiteral("enviMDFe/idLote")), QStringLiteral("00000123"));
    // Three CT-e in the one unloading city, though its group was closed before them.
    EXPECT_EQ(quantosNoLote(doc, QStringLiteral("enviMDFe/MDFe/infMDFe/infDoc/infMunDescarga")), 1);
    EXPECT_EQ(quantosNoLote(doc, QStringLiteral("enviMDFe/MDFe/infMDFe/infDoc/infMunDescarga/infCTe")), 3);
    EXPECT_EQ(valorNoLote(doc, QStringLiteral("enviMDFe/MDFe/infMDFe/tot/qCTe")), QStringLiteral("3"));
    const QString prop = QStringLiteral("enviMDFe/MDFe/infMDFe/infModal/rodo/veicTracao/prop/");
    EXPECT_EQ(valorNoLote(doc, prop + QStringLiteral("CPF")), QStringLiteral("98765432100"));
    // The record holds a state registration for the owner, but a CPF owner is written with 0.
    EXPECT_EQ(valorNoLote(doc, prop + QStringLiteral("IE")), QStringLiteral("0"));
    EXPECT_EQ(valorNoLote(doc, prop + QStringLiteral("UF")), QStringLiteral("PR"));
    EXPECT_EQ(valorNoLote(doc, prop + QStringLiteral("xNome")), QStringLiteral("A & B <C> &amp; D"));
    EXPECT_TRUE(xml.contains(QStringLiteral("<xNome>A &amp; B &lt;C&gt; &amp;amp; D</xNome>"))) << xml.toStdString();
    EXPECT_EQ(valorNoLote(doc, QStringLiteral("enviMDFe/MDFe/infMDFe/infModal/rodo/veicTracao/condutor/CPF")), QStringLiteral("12345678909"));
    // Nothing for the empty trailer, route, complement and bar code.
    for (const char *ausente : {"veicReboque", "infPercurso", "xCpl", "SegCodBarra", "infAdFisco", "<RNTRC></RNTRC>"})
        EXPECT_FALSE(xml.contains(QLatin1String(ausente))) << ausente;

    // No seal and no observation: neither group is written.
    d.Lacre = QStringLiteral("   ");
    // With the list emptied and the seal made of blanks alone, both optional groups have nothing
    // to say and must vanish, not appear empty.
    d.Observacoes.clear();
    const QString semLacre = lote(d);
    EXPECT_FALSE(semLacre.contains(QStringLiteral("lacres")));
    EXPECT_FALSE(semLacre.contains(QStringLiteral("infAdic")));
}

TEST_F(ConteudoMDFeTest, FieldsGoInSchemaOrderWhateverTheOrderTheyWereSet)
{
    const DadosDoMDFe d = manifestoDeTeste();
    // The reference is the batch built in the normal order. The shuffled one has to match it
    // character for character.
    const QString esperado = lote(d);
    // The document's own fields (outside every group) set last and backwards.
    std::vector<OperacaoMDFe> ops = conteudoDoMDFe(d), fora, resto;
    // A counter, not a flag, because groups nest: closing condutor must not make the remaining
    // fields of rodo look as if they were outside every group. The counter goes up before an
    // operation is sorted and down after it.
    int nivel = 0;
    for (const OperacaoMDFe &op : ops) {
        if (op.tipo == Tipo::IncluirGrupo)
            ++nivel;
        (nivel == 0 && op.tipo == Tipo::DefinirCampo ? fora : resto).push_back(op);
        if (op.tipo == Tipo::SalvarGrupo)
            --nivel;
    }
    // Guards against a test that proves nothing: were the sorting to find few or no outside
    // fields, there would be hardly anything to reverse and the comparison would pass regardless.
    ASSERT_GT(fora.size(), 30u);
    // Operations within groups keep their relative order, since they depend on which group is
    // open. The document's own fields follow in reverse, after the last group has closed.
    resto.insert(resto.end(), fora.rbegin(), fora.rend());
    TfdMDFeDatasetX ds;
    // Uses the same mapping name and batch id as `lote`, so the order of the operations is the
    // difference under test. The operations need a document opened with IncluirDocumento, and the
    // batch is read after SalvarDocumento has closed it.
    ds.SetMappingFileName(QStringLiteral("Esquemas\\1.00\\Mapping.txt"));
    ds.CarregarConfiguracao();
    ds.PrepararLote();
    ds.SetIdLote(d.Manifesto);
    ds.IncluirDocumento();
    aplicaNoAdaptador(ds, resto);
    ds.SalvarDocumento();
    QString xml;
    ds.ObterLoteXml(xml);
    EXPECT_EQ(xml, esperado);
}

TEST_F(ConteudoMDFeTest, ARequiredFieldLeftEmptyIsRefusedByName)
{
    struct Caso {
        const char *nome;
        std::function<void(DadosDoMDFe &)> ajusta;
        // The expected end of the message, naming the empty field and the one that follows it.
        // Null means that a refusal is required but its text is not checked.
        const char *falta;
    };
    // The tractor plate is not empty in the record: " - " is mask alone and leaves nothing once
    // cleaned, so the check has to work on the cleaned value.
    const Caso casos[] = {
        {"tractor plate", [](DadosDoMDFe &d) { d.Placa = QStringLiteral(" - "); }, "placa antes de tara"},
        {"emitter CNPJ", [](DadosDoMDFe &d) { d.CnpjFilial.clear(); }, nullptr},
        {"unloading city", [](DadosDoMDFe &d) { d.CidadeDestino.clear(); }, "xMunDescarga antes de infCTe"},
        {"driver's name", [](DadosDoMDFe &d) { d.NomeDoMotorista.clear(); }, "xNome antes de CPF"},
        {"owner's name", [](DadosDoMDFe &d) { d.NomeDoProprietario.clear(); }, "xNome antes de IE"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        DadosDoMDFe d = manifestoDeTeste();
        c.ajusta(d);
        // Being optional, it tells "nothing was thrown" apart from "thrown with an empty message",
        // and the ASSERT after the try relies on that.
        std::optional<QString> erro;
        try {
            lote(d);
        } catch (const cv::fiscal::mdfe::EfdMDFeBaseException &e) {
            erro = e.message();
        } catch (const std::exception &e) {
            erro = QString::fromUtf8(e.what());
        }
        ASSERT_TRUE(erro.has_value());
        if (c.falta)
            EXPECT_EQ(erro->toStdString(), (QStringLiteral("Campo obrigatório não informado: ") + QLatin1String(c.falta)).toStdString());
    }
}

// --- every document of the matrix validates and its signature verifies ----------------------

QStringList errosDoEsquema(const QString &xml, const char *esquema)
{
    // Errors come back as text, line number first, so that a failed comparison with an empty list
    // prints what is wrong. An empty result means the document is valid.
    QStringList r;
    const QString arquivo = QDir(cv::test::schemasDir()).filePath(QStringLiteral("MDFe_1.00/") + QLatin1String(esquema));
    for (const cv::xml::ValidationError &e : cv::xml::SchemaCache::instance().validate(xml.toUtf8(), arquivo))
        r << QString::number(e.line) + QStringLiteral(": ") + e.message;
    return r;
}

// An element of the batch as a document of its own, in the layout's namespace.
QString elementoDoLote(const QString &xml, const QString &nome)
{
    // A part cut from the batch normally inherits its namespace from the root and would be in none
    // on its own, so the schema would reject it. For rodo the declaration goes in at position 5,
    // right after "<rodo". One that already follows the name is left alone, as repeating it would
    // not be well-formed XML. If the element is not found, the result stays empty.
    QString parte = cv::fiscal::mdfe::PrimeiroElementoComoTexto(xml, nome);
    if (!parte.isEmpty() && !parte.startsWith(QLatin1Char('<') + nome + QStringLiteral(" xmlns=")))
        parte.insert(nome.size() + 1, QStringLiteral(" xmlns=\"%1\"").arg(kNsMdfe));
    return parte;
}

TEST_F(ConteudoMDFeTest, EveryDocumentOfTheMatrixValidatesAndItsSignatureVerifies)
{
    struct Caso {
        const char *nome;
        std::function<void(DadosDoMDFe &)> ajusta;
    };
    // Between them the cases cover both kinds of owner, with and without trailer, route, seal and
    // observations, and one to forty CT-e.
    const Caso casos[] = {
        {"CNPJ owner, no trailer, one CT-e, no route", [](DadosDoMDFe &) {}},
        {"CPF owners, trailer, three CT-e, route",
         [](DadosDoMDFe &d) {
             d.Proprietario = QStringLiteral("987.654.321-00");
             comReboque(d, QStringLiteral("111.444.777-35"));
             d.ChavesCTe = {chaveCTe(1), chaveCTe(2), chaveCTe(3)};
             d.QuantidadeDeCTe = 3;
             d.Percurso = {QStringLiteral("PR"), QStringLiteral("SC")};
         }},
        {"CNPJ trailer owner, accents and markup characters",
         [](DadosDoMDFe &d) {
             comReboque(d, QStringLiteral("44.555.666/0001-72"));
             // These texts mix accents, which are to be removed, with markup characters, which are
             // to survive as data. Some already look escaped, to catch both a double and a missing
             // escape.
             d.NomeDoProprietario = QStringLiteral("AÇÚCAR & ÁLCOOL <SA>");
             d.NomeSegundoProprietario = QStringLiteral("JOÃO & FILHOS &amp; CIA");
             d.NomeDoMotorista = QStringLiteral("ANDRÉ <APELIDO> D'ÁVILA");
             d.Observacoes = {QStringLiteral("ENTREGA < 10H & APÓS 14H"), QStringLiteral("&lt;FRÁGIL&gt;")};
             d.Endereco = QStringLiteral("AV. SÃO JOÃO & CIA");
         }},
        {"many CT-e, no seal, no observation",
         [](DadosDoMDFe &d) {
             d.ChavesCTe.clear();
             for (int i = 1; i <= 40; ++i)
                 d.ChavesCTe << chaveCTe(i);
             d.QuantidadeDeCTe = 40;
             d.Lacre.clear();
             d.Observacoes.clear();
         }},
    };
    // One signer serves the whole matrix; what changes from case to case is the batch passed in.
    // Its CNPJ is that of the record's branch, written without the mask.
    cv::fiscal::mdfe::TfdMDFe mdfe;
    mdfe.CNPJ = QStringLiteral("11222333000181");
    mdfe.UF = QStringLiteral("SP");
    mdfe.NomeCertificado = cv::test::testPki().validP12;
    mdfe.PinCode = cv::test::testPki().password;
    // Signing sends nothing: the server lists only have to exist.
    for (const char *lista : {"servidoresHom.ini", "servidoresProd.ini"}) {
        // Opening for writing creates the file, and the destructor closes it at the end of the
        // pass, leaving an empty list.
        QFile f(QDir(m_home.path()).filePath(QLatin1String(lista)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    mdfe.SetArquivoServidoresHom(QDir(m_home.path()).filePath(QStringLiteral("servidoresHom.ini")));
    mdfe.SetArquivoServidoresProd(QDir(m_home.path()).filePath(QStringLiteral("servidoresProd.ini")));

    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        DadosDoMDFe d = manifestoDeTeste();
        c.ajusta(d);
        const QString xml = lote(d);
        QString assinado;
        mdfe.AssinarMDFe(xml, assinado);

        // Validation comes after signing, so the signature element is covered too. The batch, the
        // single document and the road part each have their own schema, which is why the latter
        // two are cut out and validated separately.
        EXPECT_EQ(errosDoEsquema(assinado, "enviMDFe_v1.00.xsd"), QStringList()) << assinado.toStdString();
        EXPECT_EQ(errosDoEsquema(elementoDoLote(assinado, QStringLiteral("MDFe")), "mdfe_v1.00.xsd"), QStringList());
        const QString rodo = elementoDoLote(assinado, QStringLiteral("rodo"));
        // Stops here if the road part is missing; validating an empty text would report a
        // confusing error instead.
        ASSERT_FALSE(rodo.isEmpty());
        EXPECT_EQ(errosDoEsquema(rodo, "mdfeModalRodoviario_v1.00.xsd"), QStringList()) << rodo.toStdString();

        const auto doc = cv::xml::Document::parse(assinado);
        EXPECT_EQ(valorNoLote(doc, QStringLiteral("enviMDFe/MDFe/infMDFe/@Id")), QStringLiteral("MDFe") + chaveDoMDFe(d));
        EXPECT_EQ(quantosNoLote(doc, QStringLiteral("enviMDFe/MDFe/infMDFe/infDoc/infMunDescarga/infCTe")), d.ChavesCTe.size());
        EXPECT_EQ(quantosNoLote(doc, QStringLiteral("enviMDFe/MDFe/infMDFe/ide/infPercurso")), d.Percurso.size());
        // The operations open the trailer group in either case, so the count of 0 shows that the
        // adapter drops it when it has no content.
        EXPECT_EQ(quantosNoLote(doc, QStringLiteral("enviMDFe/MDFe/infMDFe/infModal/rodo/veicReboque")), d.SegundaPlaca.isEmpty() ? 0 : 1);
        if (!d.SegundaPlaca.isEmpty()) {
            // The trailer owner's state and the trailer's own, each where it belongs.
            const QString reboque = QStringLiteral("enviMDFe/MDFe/infMDFe/infModal/rodo/veicReboque/");
            EXPECT_EQ(valorNoLote(doc, reboque + QStringLiteral("prop/UF")), QStringLiteral("RJ"));
            EXPECT_EQ(valorNoLote(doc, reboque + QStringLiteral("UF")), QStringLiteral("MG"));
        }
        // The parsed name must be the record's, trimmed and without accents, and otherwise
        // untouched: "AÇÚCAR & ÁLCOOL <SA>" reads back as "ACUCAR & ALCOOL <SA>".
        EXPECT_EQ(valorNoLote(doc, QStringLiteral("enviMDFe/MDFe/infMDFe/infModal/rodo/veicTracao/prop/xNome")),
                  cv::shell::RemoveAcentos(d.NomeDoProprietario.trimmed()));
        // Repeats the expected joining: each line trimmed and stripped of accents, with one blank
        // between lines. Without observations the join is empty, and so is the value read from the
        // missing infCpl.
        QStringList linhas;
        for (const QString &l : std::as_const(d.Observacoes))
            linhas << cv::shell::RemoveAcentos(l.trimmed());
        EXPECT_EQ(valorNoLote(doc, QStringLiteral("enviMDFe/MDFe/infMDFe/infAdic/infCpl")).toStdString(),
                  linhas.join(QLatin1Char(' ')).toStdString());

        const QString arquivo = QDir(m_home.path()).filePath(QStringLiteral("enviMDFe.xml"));
        {
            // The inner scope closes the file before the verifier opens it by name; with the file
            // still open, part of the text could remain in the buffer.
            QFile f(arquivo);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(assinado.toUtf8());
        }
        // Receives the verifier's output, shown if verification fails. The element is passed as
        // namespace and local name, marking infMDFe as the one whose Id the signature refers to.
        QString saida;
        EXPECT_TRUE(cv::test::xmlsecVerifies(arquivo, kNsMdfe + QStringLiteral(":infMDFe"), cv::test::testPki().caPem, &saida))
            << saida.toStdString();
        // The signed batches, for a look outside the tests.
        if (const QString pasta = qEnvironmentVariable("CV_XML_OUT"); !pasta.isEmpty()) {
            QDir().mkpath(pasta);
            // `c` refers to an element of the array, so the subtraction gives its index, and the
            // four cases get the prefixes 0 to 3.
            const QString copia = QDir(pasta).filePath(QString::number(&c - casos) + QStringLiteral("-enviMDFe.xml"));
            // QFile::copy does not overwrite an existing file, so a copy left by an earlier run
            // would otherwise stay in place.
            QFile::remove(copia);
            QFile::copy(arquivo, copia);
        }
    }
}

// Which firm's legal name each installation and branch carries; every setting defined, so only
// the rule decides.
TEST_F(ConteudoMDFeTest, TheFirmsLegalNameByInstallationAndBranch)
{
    namespace inst = cv::manifests::instalacao;
    // The same list serves to fill the settings here and to clear them at the end, so a key added
    // for a new rule belongs in it.
    const char *const chaves[] = {"VRK_02", "VRK_03", "VRK_04", "FELQUIRO_01_02", "FELQUIRO_03_04", "FELQUIRO_05",
                                  "CALVENTO_33", "CABRUNEL", "CABRUNEL_13_14", "TZ4000_03_04", "GORTESCA_03"};
    for (const char *chave : chaves)
        inst::defineRazaoSocialDoEmitenteMDFe(QLatin1String(chave), QStringLiteral("RAZAO ") + QLatin1String(chave));
    struct Caso {
        const char *firma, *filial, *chave;   // null: none
    };
    // The firm's name is compared whole apart from blanks at its end: "VRK TRANSPORTES " matches,
    // "VRK" does not. A known firm at a branch without a rule gives an empty name, just as an
    // unknown firm does; CABRUNEL has a name for branch 01 and a different one for 13 and 14.
    const Caso casos[] = {
        {"VRK TRANSPORTES", "02", "VRK_02"}, {"VRK TRANSPORTES ", "04", "VRK_04"}, {"VRK TRANSPORTES", "05", nullptr},
        {"FELQUIRO", "01", "FELQUIRO_01_02"}, {"FELQUIRO", "02", "FELQUIRO_01_02"}, {"FELQUIRO", "03", "FELQUIRO_03_04"},
        {"FELQUIRO", "04", "FELQUIRO_03_04"}, {"FELQUIRO", "05", "FELQUIRO_05"}, {"FELQUIRO", "06", nullptr},
        {"CALVENTO", "33", "CALVENTO_33"}, {"CALVENTO", "03", nullptr}, {"CABRUNEL", "01", "CABRUNEL"},
        {"CABRUNEL", "13", "CABRUNEL_13_14"}, {"CABRUNEL", "14", "CABRUNEL_13_14"}, {"TZ4000", "03", "TZ4000_03_04"},
        {"TZ4000", "04", "TZ4000_03_04"}, {"TZ4000", "05", nullptr}, {"GORTESCA", "03", "GORTESCA_03"},
        {"GORTESCA", "04", nullptr}, {"TRANSLOG", "03", nullptr}, {"VRK", "02", nullptr},
    };
    // Each setting holds its own key as its value, so a wrong result names the rule that was
    // applied by mistake.
    for (const Caso &c : casos)
        EXPECT_EQ(inst::razaoSocialDoEmitenteMDFe(QLatin1String(c.firma), QLatin1String(c.filial)).toStdString(),
                  c.chave ? "RAZAO " + std::string(c.chave) : std::string())
            << c.firma << " " << c.filial;
    // An empty setting replaces nothing: the second CABRUNEL firm falls back to the first.
    inst::defineRazaoSocialDoEmitenteMDFe(QStringLiteral("CABRUNEL_13_14"), QString());
    EXPECT_EQ(inst::razaoSocialDoEmitenteMDFe(QStringLiteral("CABRUNEL"), QStringLiteral("13")), QStringLiteral("RAZAO CABRUNEL"));
    // This empties CALVENTO_33 too; TearDown then gives it back the value that the content test
    // relies on.
    for (const char *chave : chaves)
        inst::defineRazaoSocialDoEmitenteMDFe(QLatin1String(chave), QString());
}

} // namespace
