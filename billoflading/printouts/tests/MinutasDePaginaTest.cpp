// The page-report minutas 0051 and 0063 laid out from a print record made in memory: logos by
// installation, telephones, the notes block and its totals, the freight cell and the driver.
#include "billoflading/printouts/Instalacao.h"
#include "billoflading/printouts/Minuta.h"
#include "billoflading/printouts/MinutaCtrc01.h"
#include "billoflading/printouts/MolduraDoConhecimento.h"

#include "platform/data/ClientDataSet.h"
#include "platform/print/PageModel.h"
#include "platform/print/Report.h"
#include "shell/Config.h"
#include "tests/support/PrintQString.h"
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::billoflading::printouts;
using data::DataPacket;
using data::FieldDef;
using data::FieldType;

namespace {

// Fills two page forms from an invented bill and reads the prepared page back by item name.
// registroDePagina gives the bill, pacoteDePagina turns it into a one-row packet with nested notes
// and observations, and minuta0051 and minuta0063 load it, call preenche and then prepare, and
// hand over the page document. 0051 gets a new form per call, while 0063 works on a kept form that
// LiberaForm_MinutaCtrc01 discards. Logos are PNG files in a temporary home, which must exist
// while a form is filled and prepared.
struct NotaDePagina {
    QString nota;
    int volumes;
    double peso;
};

struct RegistroDePagina {
    QList<std::pair<QString, QVariant>> campos;
    QList<NotaDePagina> notas;
    QStringList observacoes;
};

// Some values carry blanks at their ends, which shows where a form trims: the number "  987654
// " prints on 0051 as stored but becomes Minuta_987654 in the title of 0063, and " DAS FLORES"
// loses its blank in the sender's address.
RegistroDePagina registroDePagina()
{
    RegistroDePagina r;
    const QList<std::pair<const char *, QVariant>> campos{
        {"FilialLancamento", "01"}, {"Controle", "000000004321"}, {"Conhecimento", "  987654    "},
        {"DataDeEmissao", QDateTime(QDate(2026, 12, 17), QTime(0, 0))}, {"DataDeEntrega", QDateTime(QDate(2026, 12, 20), QTime(0, 0))},
        {"CifFob", "CIF"}, {"Natureza", "ALIMENTOS"}, {"Especie", "CAIXAS"}, {"Volumes", 7}, {"Peso", 12.5}, {"PesoCubado", 3.25},
        {"ValorDaNota", 1500.5}, {"PlacaDoVeiculo", "ABC1D23"},
        {"FretePorNotaFiscal", 1.25}, {"FreteTaxas", 2.0}, {"FreteOutros", 3.5}, {"FreteTotal", 1185.5}, {"FretePeso", 100.0},
        {"CnpjRemetente", "11.111.111/0001-11"}, {"RazaoSocialRemetente", "REMETENTE LTDA"}, {"TipoDeEnderecoRemetente", "RUA "},
        {"EnderecoRemetente", " DAS FLORES"}, {"NumeroRemetente", "10 "}, {"BairroRemetente", "CENTRO"}, {"CidadeRetente", "CAMPINAS"},
        {"UfRemetente", "SP"},
        {"CnpjDestinatario", "22.222.222/0001-22"}, {"RazaoSocialDestinatario", "DESTINO SA"}, {"TipoDeEnderecoDestinatario", "AVENIDA"},
        {"EnderecoDestinatario", "DO PORTO"}, {"NumeroDestinatario", "77"}, {"BairroDestinatario", "REBOUCAS"},
        {"CidadeDestinatario", "CURITIBA"}, {"UfDestinatario", "PR"}, {"CepDestinatario", "80000-000"},
    };
    for (const auto &[nome, valor] : campos)
        r.campos.append({QLatin1String(nome), valor});
    // The notes add up to 7 volumes and a weight of 12,5, the same as Volumes and Peso of the bill
    // itself.
    r.notas = {{"000101      ", 3, 10.5}, {"000102      ", 4, 2}};
    r.observacoes = {"PRIMEIRA OBSERVACAO", "SEGUNDA", "TERCEIRA"};
    return r;
}

FieldDef campoDePagina(const QString &nome, FieldType tipo, int tamanho = 0)
{
    FieldDef f;
    f.name = nome;
    f.type = tipo;
    f.size = tamanho;
    return f;
}

// Builds the field list and the single row side by side. A field and its value are appended
// together, so position n in p.fields describes position n in linha; adding to one without the
// other would shift the values that follow.
DataPacket pacoteDePagina(const RegistroDePagina &r)
{
    DataPacket p;
    data::Row linha;
    for (const auto &[nome, valor] : r.campos) {
        // The column type follows the type held by the QVariant: 7 gives Integer, 12.5 Float, a
        // QDateTime DateTime. Whatever else comes, a null value included, is declared as String.
        FieldType t = FieldType::String;
        if (valor.typeId() == QMetaType::Double)
            t = FieldType::Float;
        else if (valor.typeId() == QMetaType::Int)
            t = FieldType::Integer;
        else if (valor.typeId() == QMetaType::QDateTime)
            t = FieldType::DateTime;
        // Text columns get a width of 60; the other types carry size 0.
        p.fields.append(campoDePagina(nome, t, t == FieldType::String ? 60 : 0));
        linha.append(valor);
    }
    const QList<FieldDef> camposDaNota{campoDePagina(QStringLiteral("NotaFiscal"), FieldType::String, 12),
                                       campoDePagina(QStringLiteral("Volumes"), FieldType::Integer),
                                       campoDePagina(QStringLiteral("Peso"), FieldType::Float)};
    FieldDef notas = campoDePagina(NotasDoConhecimento, FieldType::Nested);
    // A nested table is described twice with the same columns: here for the parent field, and in
    // the packet n that becomes the cell's value.
    notas.nestedFields = std::make_shared<QList<FieldDef>>(camposDaNota);
    p.fields.append(notas);
    DataPacket n;
    n.fields = camposDaNota;
    // The values must come in the order of camposDaNota: number, volumes, weight.
    for (const NotaDePagina &x : r.notas)
        n.rows.append({x.nota, x.volumes, x.peso});
    linha.append(QVariant::fromValue(n));
    const QList<FieldDef> camposDaObs{campoDePagina(QStringLiteral("Observacao"), FieldType::String, 100)};
    FieldDef obs = campoDePagina(ObservacoesDoConhecimento, FieldType::Nested);
    obs.nestedFields = std::make_shared<QList<FieldDef>>(camposDaObs);
    p.fields.append(obs);
    DataPacket o;
    o.fields = camposDaObs;
    for (const QString &x : r.observacoes)
        o.rows.append({x});
    linha.append(QVariant::fromValue(o));
    p.rows.append(linha);
    return p;
}

// Returns a configuration of its own and leaves the program's shared one alone; the forms receive
// it as an argument. Several values have blanks at one end, and the headings are expected without
// them: "GUARULHOS " and "SP" print as GUARULHOS-SP.
shell::TConfig sessaoDePagina(const QString &nomeFantasia, const QString &filial = QStringLiteral("01"))
{
    shell::TConfig c;
    c.NomeFantasia = nomeFantasia;
    c.Filial = filial;
    c.RazaoSocial = QStringLiteral("TRANSPORTADORA DE TESTE LTDA");
    c.TipoDeEndereco = QStringLiteral("RUA ");
    c.Endereco = QStringLiteral(" DAS PALMEIRAS");
    c.Numero = QStringLiteral("45");
    c.Cidade = QStringLiteral("GUARULHOS ");
    c.Uf = QStringLiteral("SP");
    c.Cep = QStringLiteral(" 07000-000");
    c.CnpjEmpresa = QStringLiteral("33.333.333/0001-33 ");
    c.EMail = QStringLiteral(" minuta@example.com");
    c.Fone = QStringLiteral("(11)2222-3333 ");
    return c;
}

// The installation folder of the test with a picture per short name.
class LogosDoTeste {
public:
    // m_home is constructed before this body runs, so its path can be used here. A test declares
    // this object before it fills a form and keeps it until the page has been read.
    explicit LogosDoTeste(const QStringList &nomes)
    {
        // QImage::save doesn't create folders, so img has to exist before the pictures are
        // written.
        QDir().mkpath(m_home.path() + QStringLiteral("/img"));
        QImage img(40, 20, QImage::Format_RGB32);
        img.fill(Qt::red);
        for (const QString &n : nomes)
            img.save(m_home.path() + QStringLiteral("/img/QRImage_") + n + QStringLiteral(".png"));
    }

private:
    test::TemporaryHome m_home;
};

// Searches the first page and gives null when there is no page or no item of that name. The
// pointer leads into d, so the document must outlive it.
const print::PageItem *itemDaPagina(const print::PageDocument &d, const QString &nome)
{
    return d.pages.isEmpty() ? nullptr : d.pages.first().find(nome);
}

QString textoDaPagina(const print::PageDocument &d, const QString &nome)
{
    const print::PageItem *i = itemDaPagina(d, nome);
    // The marker tells an item that isn't on the page from one with empty text; the sender's
    // telephone, for instance, is expected to be there and empty.
    return i ? i->text : QStringLiteral("<none>");
}

bool temLogo(const print::PageDocument &d)
{
    const print::PageItem *i = itemDaPagina(d, QStringLiteral("QRImage_Padrao"));
    // A picture item without an image counts as no logo.
    return i && !i->image.isNull();
}

struct ConsultasFalsas {
    // A CNPJ that was not inserted gives an empty list, which stands for a party without
    // telephones.
    QHash<QString, QStringList> telefones;   // by CNPJ
    QHash<QString, QString> complementos;
    QHash<QString, QStringList> pedidos;     // by note as stored
    // The three functions capture this, so the object has to outlive the form's use of them.
    // Complement and telephone both take a CNPJ; swapping the first two entries would exchange
    // their answers.
    ConsultasDaMinuta0051 consultas() const
    {
        return {[this](const QString &c) { return complementos.value(c); }, [this](const QString &c) { return telefones.value(c); },
                [this](const QString &n) { return pedidos.value(n); }};
    }
};

// The form is local, so no text or picture carries over from one call to the next. preenche has to
// run before prepare, while ds is still alive.
print::PageDocument minuta0051(const RegistroDePagina &r, const shell::TConfig &config, const ConsultasFalsas &falsas = {})
{
    data::ClientDataSet ds;
    ds.setData(pacoteDePagina(r));
    TForm_Minuta form;
    form.preenche(&ds, falsas.consultas(), config);
    return form.QuickRep_Minuta->prepare();
}

} // namespace

TEST(MinutaDePagina0051, theLogoFollowsTheWholeTrimmedInstallationName)
{
    const LogosDoTeste logos({"Vrk", "Pelvenco"});
    // The two short names are the pictures available. The name must match whole and in capitals:
    // "VRK" alone and the lower-case form get no logo, though that picture exists, while blanks
    // around the full name do no harm.
    const struct {
        const char *nome;
        bool logo;
    } casos[] = {{"VRK TRANSPORTES", true}, {" VRK TRANSPORTES ", true}, {"VRK", false}, {"vrk transportes", false},
                 {"PELVENCO", true}, {"OUTRA", false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(temLogo(minuta0051(registroDePagina(), sessaoDePagina(QLatin1String(c.nome)))), c.logo);
    }
}

TEST(MinutaDePagina0051, headingTelephonesAndTheNotesBlock)
{
    ConsultasFalsas f;
    // Three numbers go in and the page shows two, in the order given.
    f.telefones.insert("22.222.222/0001-22", {"(41)1111-1111", "(41)2222-2222", "(41)3333-3333"});
    f.complementos.insert("22.222.222/0001-22", "SALA 4");
    // The key has the padding blanks of the stored note number. The purchase order is longer than
    // its column and prints cut to 15 characters, OC-123456789012; the second note has no entry
    // and leaves both columns blank.
    f.pedidos.insert("000101      ", {"OC-1234567890123456", "PED-77"});
    const print::PageDocument d = minuta0051(registroDePagina(), sessaoDePagina("OUTRA"), f);
    EXPECT_EQ(d.setup.title, "Minuta de Entrega");
    EXPECT_DOUBLE_EQ(d.setup.paperMm.width(), 215.9);
    EXPECT_EQ(textoDaPagina(d, "QRLabel_Endereco"), "RUA DAS PALMEIRAS 45");
    EXPECT_EQ(textoDaPagina(d, "QRLabel_Cidade"), "GUARULHOS-SP");
    EXPECT_EQ(textoDaPagina(d, "QRLabel_Cep"), "07000-000");
    EXPECT_EQ(textoDaPagina(d, "QRLabel_Cnpj"), "33.333.333/0001-33");
    EXPECT_EQ(textoDaPagina(d, "QRLabel_Email"), "e-mail minuta@example.com FONE (11)2222-3333");
    // the recipient's first two telephones; the sender has none
    EXPECT_EQ(textoDaPagina(d, "QRLabel_Fone1"), "(41)1111-1111");
    EXPECT_EQ(textoDaPagina(d, "QRLabel_Fone2"), "(41)2222-2222");
    EXPECT_EQ(textoDaPagina(d, "QRLabel_FoneRemetente"), "");
    EXPECT_EQ(textoDaPagina(d, "QRLabel_Complemento"), "SALA 4");
    EXPECT_EQ(textoDaPagina(d, "QRLabel_EnderecoRemetente"), "RUA - DAS FLORES - 10");
    EXPECT_EQ(textoDaPagina(d, "QRLabel_Destino"), "AVENIDA - DO PORTO - 77");
    EXPECT_EQ(textoDaPagina(d, "Conhecimento"), "  987654    ");
    EXPECT_EQ(textoDaPagina(d, "QRMemo_Obs"), "PRIMEIRA OBSERVACAO\nSEGUNDA\nTERCEIRA");
    // The memo is one text with line breaks; split, it gives six lines: heading, rule, two notes,
    // rule and totals. Both weights and the total end in column 66, the width of the rule.
    const QStringList notas = textoDaPagina(d, "Notas").split(u'\n');
    const QStringList esperadas{
        "NOTA FISCAL  VOLUME    O.COMPRA             PEDIDO            PESO",
        QString(66, u'-'),
        "000101            3    OC-123456789012      PED-77            10,5",
        "000102            4                                              2",
        QString(66, u'-'),
        // 7 right-aligned in 10 after 9 blanks, 12,5 right-aligned in 22 after 25 more
        QString(9, u' ') + QString(9, u' ') + "7" + QString(25, u' ') + QString(18, u' ') + "12,5",
    };
    EXPECT_EQ(notas, esperadas);
}

TEST(MinutaDePagina0051, pelvencoStartsTheContactWithItsTelephones)
{
    // This text is shared by the whole process, so it is set just before the form is filled and
    // cleared once the document exists. Without the clearing, tests that run later would see the
    // second telephone.
    instalacao::segundoTelefoneDaMinuta0051() = QStringLiteral(" / (11)4444-5555");
    const print::PageDocument d = minuta0051(registroDePagina(), sessaoDePagina(" PELVENCO"));
    instalacao::segundoTelefoneDaMinuta0051().clear();
    EXPECT_EQ(textoDaPagina(d, "QRLabel_Email"), "FONE (11)2222-3333 / (11)4444-5555");
}

namespace {

struct Minuta0063 {
    print::PageDocument documento;
    QString outros, total, motorista, obs, nota;
};

// Form kept as the program keeps it; `novo` starts from a fresh one.
Minuta0063 minuta0063(const RegistroDePagina &r, const shell::TConfig &config,
                      std::function<std::optional<QString>(const QString &)> motorista = {}, bool novo = true)
{
    // Skipped when novo is false, so the form keeps what the previous call put on it.
    if (novo)
        LiberaForm_MinutaCtrc01();
    data::ClientDataSet ds;
    ds.setData(pacoteDePagina(r));
    TForm_MinutaCtrc01 &form = Form_MinutaCtrc01();
    // Set on each call because the kept form would otherwise hold the previous call's function.
    // With none given, the answer is an empty optional, the same as for an unknown plate.
    form.motoristaDaPlaca = motorista ? motorista : [](const QString &) { return std::optional<QString>(); };
    form.preenche(&ds, config);
    Minuta0063 m;
    // The form outlives ds, so filling and preparing both have to be finished before this function
    // returns.
    m.documento = form.QuickRep_Minuta->prepare();
    m.outros = textoDaPagina(m.documento, "QRDBText24");
    m.total = textoDaPagina(m.documento, "QRDBText_FreteTotal");
    m.motorista = textoDaPagina(m.documento, "QRLabel33");
    m.obs = textoDaPagina(m.documento, "QRMemo_Obs");
    m.nota = textoDaPagina(m.documento, "NotaFiscal");
    return m;
}

} // namespace

TEST(MinutaDePagina0063, theLogoByInstallationAndBranch)
{
    const LogosDoTeste logos({"ZunvekTransportes", "Vrk", "ZNQ"});
    // The first installation has its logo at branches 01 and 02, with blanks around the branch
    // ignored, but not at 03. The second shows its picture at branch 07, and a name outside the
    // list gets none.
    const struct {
        const char *nome;
        const char *filial;
        bool logo;
    } casos[] = {{"ZUNVEK TRANSPORTES", "01", true}, {"ZUNVEK TRANSPORTES", "02", true}, {"ZUNVEK TRANSPORTES", " 02 ", true},
                 {"ZUNVEK TRANSPORTES", "03", false}, {"VRK TRANSPORTES", "07", true}, {"ZNQ", "01", true},
                 {"FORA DA LISTA", "01", false}};
    // Null until the first pass sets it, so a case with a logo must stay first in the table; the
    // later positions are compared with that one.
    QRectF razaoComLogo;
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.nome) + " " + c.filial);
        // Kept in a local because razao points into its document.
        const Minuta0063 m = minuta0063(registroDePagina(), sessaoDePagina(QLatin1String(c.nome), QLatin1String(c.filial)));
        EXPECT_EQ(temLogo(m.documento), c.logo);
        const print::PageItem *razao = itemDaPagina(m.documento, "QRLabel_Razao");
        ASSERT_TRUE(razao);
        EXPECT_EQ(razao->text, "TRANSPORTADORA DE TESTE LTDA");
        // the company lines keep their place with or without a picture
        if (razaoComLogo.isNull())
            razaoComLogo = razao->rectMm;
        EXPECT_EQ(razao->rectMm, razaoComLogo);
    }
}

TEST(MinutaDePagina0063, freightCellsObservationsNoteAndDriver)
{
    // The look-up has three outcomes: a name is printed, an empty name found for the plate blanks
    // the label, and an empty optional leaves the word Motorista.
    const auto semMotorista = [](const QString &) { return std::optional<QString>(QString()); };
    const auto desconhecida = [](const QString &) { return std::optional<QString>(); };
    QString placaPedida;
    const auto comMotorista = [&](const QString &placa) {
        // Keeps the plate the form asked for, to check that it comes from PlacaDoVeiculo.
        placaPedida = placa;
        return std::optional<QString>(QStringLiteral("JOSE DA SILVA"));
    };
    const Minuta0063 m = minuta0063(registroDePagina(), sessaoDePagina("OUTRA"), comMotorista);
    EXPECT_EQ(m.outros, " 6,75");   // 1,25 + 2 + 3,5, not the bound total
    EXPECT_EQ(m.total, "1185,50");
    EXPECT_EQ(textoDaPagina(m.documento, "FretePeso"), "100,00");
    EXPECT_EQ(m.motorista, "JOSE DA SILVA");
    EXPECT_EQ(placaPedida, "ABC1D23");
    EXPECT_EQ(m.obs.split(u'\n'), QStringList({"PRIMEIRA OBSERVACAO", "SEGUNDA", "TERCEIRA"}));
    EXPECT_EQ(m.nota, "000101      ");   // only the first of two notes
    EXPECT_EQ(m.documento.setup.title, "Minuta_987654");
    EXPECT_DOUBLE_EQ(m.documento.setup.paperMm.height(), 140);
    EXPECT_EQ(m.documento.setup.marginsMm, QMarginsF(10, 5, 10, 10));
    EXPECT_EQ(minuta0063(registroDePagina(), sessaoDePagina("OUTRA"), semMotorista).motorista, "");
    EXPECT_EQ(minuta0063(registroDePagina(), sessaoDePagina("OUTRA"), desconhecida).motorista, "Motorista");

    // a sum over 99,99 is never cut
    RegistroDePagina grande = registroDePagina();
    // The old field is removed before the new one is appended; otherwise the packet would have two
    // columns called FreteOutros. The sum is then 1,25 + 2 + 1000 = 1003,25, wider than the five
    // characters of " 6,75".
    grande.campos.removeIf([](const auto &c) { return c.first == u"FreteOutros"; });
    grande.campos.append({QStringLiteral("FreteOutros"), 1000.0});
    EXPECT_EQ(minuta0063(grande, sessaoDePagina("OUTRA")).outros, "1003,25");
}

TEST(MinutaDePagina0063, theKeptFormShowsOnlyTheSecondBillsObservationsAndKeepsItsPicture)
{
    const LogosDoTeste logos({"ZunvekTransportes"});
    RegistroDePagina segundo = registroDePagina();
    segundo.observacoes = {"SO DO SEGUNDO"};
    const Minuta0063 primeiro = minuta0063(registroDePagina(), sessaoDePagina("ZUNVEK TRANSPORTES", "01"));
    // Passing false keeps the form of the first call. Three observations were on it, and the
    // single one expected afterwards shows that preenche replaces the memo instead of adding to
    // it.
    const Minuta0063 depois = minuta0063(segundo, sessaoDePagina("ZUNVEK TRANSPORTES", "03"), {}, false);
    EXPECT_EQ(primeiro.obs.split(u'\n').size(), 3);
    EXPECT_EQ(depois.obs, "SO DO SEGUNDO");
    // at a branch outside the rule the picture is left as the last call set it
    EXPECT_TRUE(temLogo(depois.documento));
    // Discards the form so that its picture doesn't stay on for tests that run later.
    LiberaForm_MinutaCtrc01();
}
