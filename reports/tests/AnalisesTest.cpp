// The four analyses against the in-process server on SQLite or PostgreSQL, from one seeded
// fixture: a trip of branch 01 with manifests to 02, 03 and 04, a bill of 02 carried on one of
// them, a freight contract, commissions, a discount and a bill of last month. Their pages are read
// back as text on the grid they were laid on (one column the width of "W", one line 4 mm), so each
// figure is checked at its column.
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageRender.h"
#include "platform/print/Report.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "reports/FonteDoRelatorio.h"
#include "reports/analises/Analises.h"
#include "shell/Config.h"
#include "tests/support/TestEnv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::reports;

namespace {

using data::FieldType;
using data::Param;

QDateTime emMarco(int d, int mes = 3) { return QDateTime(QDate(2026, mes, d), QTime(10, 0)); }

// The pages as the lines of their character grid.
QList<QStringList> grade(const print::PageDocument &d, int tamanho)
{
    double passo = 0;
    print::drawPages(print::PageSetup::a4(), [&](print::Canvas &c) {
        c.setFont(print::FontSpec{QStringLiteral("Courier New"), double(tamanho)});
        passo = c.textWidthMm(QStringLiteral("W"));
    });
    return print::plainTextLines(d, 25.4 / passo, 25.4 / 4);
}

// The text at a line and column (both from 1) of a page.
QString em(const QStringList &pagina, int linha, int coluna, int tamanho)
{
    return linha <= pagina.size() ? pagina[linha - 1].mid(coluna - 1, tamanho) : QString();
}

int linhaQueComeca(const QStringList &pagina, int coluna, const QString &texto)
{
    for (int i = 0; i < pagina.size(); ++i)
        if (pagina[i].mid(coluna - 1, texto.size()) == texto)
            return i + 1;
    return 0;
}

// A group of the gross margin as it stands from its column: previous, current, change.
QString grupoDaMargem(const char *anterior, const char *atual, const char *diferenca)
{
    return QString::fromLatin1(anterior).rightJustified(13) + QStringLiteral("   ") + QString::fromLatin1(atual).rightJustified(13) +
           QStringLiteral("  ") + QString::fromLatin1(diferenca).rightJustified(7);
}

int linhaCom(const QStringList &pagina, const QString &trecho)
{
    for (int i = 0; i < pagina.size(); ++i)
        if (pagina[i].contains(trecho))
            return i + 1;
    return 0;
}

class Analises : public ::testing::Test {
protected:
    void SetUp() override { inicia(banco.opcoes); }
    void inicia(const test::ServerFixtureOptions &o)
    {
        CV_REQUIRE_ENGINE();
        db = {};
        f.reset();
        f = std::make_unique<test::ServerFixture>(o);
        f->setClock(emMarco(20));
        db = f->connection();
        shell::Config().Login = o.user.login;
        shell::Config().Nivel = o.user.level;
        shell::Config().Filial = o.user.branch;
        for (const char *t : {"CONTRATODEFRETELANCAMENTO", "CONTRATODEFRETE", "CONHECIMENTOFRETE", "DESCONTO", "ViagemManifestoConhecimento",
                              "ViagemManifesto", "Viagem", "CONHECIMENTO"})
            db->exec(QStringLiteral("Delete from %1").arg(QLatin1String(t)));
        for (const auto &[filial, sigla, cidade, uf] :
             {std::tuple{"01", "SPO", "SAO PAULO", "SP"}, std::tuple{"02", "CPS", "CAMPINAS", "SP"},
              std::tuple{"03", "RJO", "MUNICIPIO DE TESTE COM UM NOME MUITO COMPRIDO", "RJ"}, std::tuple{"04", "BHZ", "BELO HORIZONTE", "MG"}}) {
            const data::Params p{Param{QStringLiteral("F"), QLatin1String(filial)}, Param{QStringLiteral("S"), QLatin1String(sigla)},
                                 Param{QStringLiteral("C"), QLatin1String(cidade)}, Param{QStringLiteral("U"), QLatin1String(uf)}};
            db->exec(QStringLiteral("Insert into FILIAL (Filial, Sigla, Empresa) Select :F, :S, '01' where not exists "
                                    "(Select 1 from FILIAL where Filial=:F)"),
                     p);
            db->exec(QStringLiteral("Update FILIAL set Sigla=:S, Cidade=:C, Uf=:U where Filial=:F"), p);
        }
        for (const auto &[cnpj, razao, cidade, uf] : {std::tuple{"11.111.111/0001-11", "ALFA PECAS LTDA", "SAO PAULO", "SP"},
                                                      std::tuple{"22.222.222/0001-22", "BETA MOVEIS S/A", "BAURU", "SP"},
                                                      std::tuple{"44.444.444/0001-44", "GAMA ALIMENTOS LTDA", "CURITIBA", "PR"}}) {
            db->exec(QStringLiteral("Delete from CLIENTE where Cnpj=:C"), {Param{QStringLiteral("C"), QLatin1String(cnpj)}});
            db->exec(QStringLiteral("Insert into CLIENTE (Cnpj, RazaoSocial, Fantasia, Filial, Cidade, Uf) values (:C, :R, :R, '01', :Ci, :U)"),
                     {Param{QStringLiteral("C"), QLatin1String(cnpj)}, Param{QStringLiteral("R"), QLatin1String(razao)},
                      Param{QStringLiteral("Ci"), QLatin1String(cidade)}, Param{QStringLiteral("U"), QLatin1String(uf)}});
        }
        db->exec(QStringLiteral("Insert into Viagem (Filial, NumeroDaViagem, Emissao, Situacao) values ('01', '00000001', :E, 'VIAGEM LIBERADA')"),
                 {Param{QStringLiteral("E"), emMarco(10), FieldType::DateTime}});
        for (const auto &[manifesto, destino] : {std::pair{"00000001", "03"}, std::pair{"00000002", "04"}, std::pair{"00000003", "02"}})
            db->exec(QStringLiteral("Insert into ViagemManifesto (Filial, NumeroDaViagem, Serie, Manifesto, FilialDestino) values "
                                    "('01', '00000001', 'UNI', :M, :D)"),
                     {Param{QStringLiteral("M"), QLatin1String(manifesto)}, Param{QStringLiteral("D"), QLatin1String(destino)}});
        // two bills of ALFA to BETA on the manifest to 03 (cubed weight 150 for the second)
        conhecimento({"01", "1", emMarco(10), 100, 50, 0, 2, "CIF", Alfa, Beta, "03", 12}, "00000001");
        conhecimento({"01", "2", emMarco(11), 300, 100, 150, 4, "FOB", Alfa, Beta, "03", 36}, "00000001");
        // ALFA to GAMA and a bill of 02 on the manifest to 04
        conhecimento({"01", "3", emMarco(12), 200, 100, 0, 1, "CIF", Alfa, Gama, "04", 24}, "00000002");
        conhecimento({"02", "4", emMarco(12), 50, 10, 0, 1, "CIF", Beta, Gama, "04", 6}, "00000002");
        // nothing charged on the manifest to 02
        conhecimento({"01", "5", emMarco(13), 0, 40, 0, 1, "CIF", Beta, Gama, "02", 0}, "00000003");
        // last month's, on no manifest
        conhecimento({"01", "6", emMarco(10, 2), 90, 30, 0, 3, "CIF", Alfa, Beta, "03", 10}, nullptr);
        db->exec(QStringLiteral("Insert into CONTRATODEFRETE (Filial, Controle, FilialViagem, NumeroDaViagem) values ('01', '000000000001', "
                                "'01', '00000001')"));
        db->exec(QStringLiteral("Insert into CONTRATODEFRETELANCAMENTO (Filial, Controle, Sequencia, Debito, Credito) values "
                                "('01', '000000000001', '001', 0, 1000), ('01', '000000000001', '002', 200, 0)"));
        db->exec(QStringLiteral("Insert into CONHECIMENTOFRETE (FilialLancamento, Controle, ValorDoFrete) values "
                                "('01', '000000000001', 10), ('01', '000000000002', 20)"));
        db->exec(QStringLiteral("Insert into DESCONTO (Filial, Lancamento, FilialLancamento, Controle, ValorDoDesconto) values ('01', '000000090001', '01', '000000000002', 15)"));
    }
    void TearDown() override
    {
        db = {};
        f.reset();
        shell::Config() = shell::TConfig{};
    }
    static constexpr auto Alfa = "11.111.111/0001-11";
    static constexpr auto Beta = "22.222.222/0001-22";
    static constexpr auto Gama = "44.444.444/0001-44";
    struct Cnh {
        const char *filial, *numero;
        QDateTime emissao;
        double frete, peso, cubado;
        int volumes;
        const char *cifFob, *remetente, *destinatario, *destino;
        double icms;
    };
    void conhecimento(const Cnh &k, const char *manifesto)
    {
        const QString controle = QStringLiteral("00000000000") + QLatin1String(k.numero);
        db->exec(QStringLiteral("Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, "
                                "Conhecimento, DataDeEmissao, CnpjRemetente, CnpjDestinatario, CnpjResponsavelPeloFrete, CifFob, Peso, "
                                "PesoCubado, ValorDaNota, FreteTotal, FreteIcmsIss, Volumes, SituacaoDaImpressaoDoCtrc) values (:F, :C, '01', :F, "
                                ":D, 'UNI', :C, :E, :R, :De, :R, :CF, :P, :PC, :V, :Fr, :I, :Vo, 'DOCUMENTO IMPRESSO')"),
                 {Param{QStringLiteral("F"), QLatin1String(k.filial)}, Param{QStringLiteral("C"), controle},
                  Param{QStringLiteral("D"), QLatin1String(k.destino)}, Param{QStringLiteral("E"), k.emissao, FieldType::DateTime},
                  Param{QStringLiteral("R"), QLatin1String(k.remetente)}, Param{QStringLiteral("De"), QLatin1String(k.destinatario)},
                  Param{QStringLiteral("CF"), QLatin1String(k.cifFob)}, Param{QStringLiteral("P"), k.peso},
                  Param{QStringLiteral("PC"), k.cubado}, Param{QStringLiteral("V"), k.frete * 10}, Param{QStringLiteral("Fr"), k.frete},
                  Param{QStringLiteral("I"), k.icms}, Param{QStringLiteral("Vo"), k.volumes}});
        if (manifesto)
            db->exec(QStringLiteral("Insert into ViagemManifestoConhecimento (Filial, NumeroDaViagem, Serie, Manifesto, FilialLancamento, Controle) "
                                    "values ('01', '00000001', 'UNI', :M, :F, :C)"),
                     {Param{QStringLiteral("M"), QLatin1String(manifesto)}, Param{QStringLiteral("F"), QLatin1String(k.filial)},
                      Param{QStringLiteral("C"), controle}});
    }
    data::DataPacket roda(const QString &nome, const QVariantMap &opcoes)
    {
        FonteDoRelatorio fonte(&dono, &f->broker(remote::identity::Licenca), "ClientDataSet_Teste");
        return fonte.abre(nome, opcoes, QStringLiteral("Aguarde")).data();
    }
    static QVariantMap marco(QVariantMap m = {})
    {
        m.insert(QStringLiteral("Inicio"), QDate(2026, 3, 1));
        m.insert(QStringLiteral("Fim"), QDate(2026, 3, 20));
        return m;
    }
    static QStringList colunas(const data::DataPacket &p, const QList<const char *> &nomes)
    {
        QStringList r;
        for (const data::Row &row : p.rows) {
            QStringList l;
            for (const char *n : nomes) {
                const int i = p.indexOf(QLatin1String(n));
                const QVariant v = i < 0 ? QVariant() : row.value(i);
                // sums come back as the engine adds them: compared by their value
                bool numero = false;
                const double d = v.toDouble(&numero);
                l << (numero && v.metaType().id() != QMetaType::QString ? QString::number(d, 'g', 10) : v.toString().trimmed());
            }
            r << l.join(u'|');
        }
        return r;
    }
    // A user of `nivel` at `filial` allowed the screen `form`.
    void usuarioDa(const char *filial, const char *form)
    {
        test::ServerFixtureOptions o = banco.opcoes;
        o.user = appserver::UserIdentity{QStringLiteral("JOAO"), QStringLiteral("1"), QLatin1String(filial)};
        inicia(o);
        const data::Params p{Param{QStringLiteral("F"), QLatin1String(filial)}, Param{QStringLiteral("Form"), QLatin1String(form)}};
        db->exec(QStringLiteral("Insert into PerfisAcessos (Filial, CodigoDoPerfil, Id, Parent, DescricaoDoMenu, NomeDoModulo, Form) "
                                "Select :F, 'ANAL', M.Id, M.Parent, M.DescricaoDoMenu, M.NomeDoModulo, M.Form from Menu M where M.Form=:Form"),
                 p);
        db->exec(QStringLiteral("Insert into UsuariosAcessos (UserId, Filial, CodigoDoPerfil) Select U.UserId, :F, 'ANAL' from USUARIO U "
                                "where U.Login='JOAO'"),
                 p);
    }

    test::BancoDoTeste banco{"cvanl_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    ui::RecordingMessageSink mensagens;
    QObject dono;
};

const CabecalhoDaAnalise Marco{QDate(2026, 3, 1), QDate(2026, 3, 20), QDateTime(QDate(2026, 3, 20), QTime(14, 5, 30))};

// Expedited per destination city, received for the destination at the manifest branch's city;
// with every branch, one page run per branch, the page numbers running on, "MEDIAS" only where the
// branch had more than one row, a long city cut to 36 characters.
TEST_F(Analises, theBranchPerformanceRunsOnePageRunPerBranch)
{
    const data::DataPacket p = roda(QStringLiteral("AnaliseDesempenhoFilial"), marco());
    EXPECT_EQ(colunas(p, {"filial", "uf", "cidade", "pro_exp", "pro_rec", "qtd_ctrc"}),
              (QStringList{"01|MG|BELO HORIZONTE|200|0|1", "01|RJ|MUNICIPIO DE TESTE COM UM NOME MUITO COMPRIDO|400|0|2", "01|SP|CAMPINAS|0|0|1",
                           "04|SP|SAO PAULO|0|50|1"}));
    const QList<QStringList> paginas =
        grade(paginasDoDesempenhoPorFilial(p, {{"01", "SPO"}, {"04", "BHZ"}}, Marco), 8);
    ASSERT_EQ(paginas.size(), 2);
    const QStringList &spo = paginas[0], &bhz = paginas[1];
    EXPECT_EQ(em(spo, 2, 2, 19), QStringLiteral("20/03/2026 14:05:30"));
    EXPECT_EQ(em(spo, 2, 147, 10), QStringLiteral("Pagina: 1"));
    EXPECT_EQ(em(bhz, 2, 147, 10), QStringLiteral("Pagina: 2"));
    EXPECT_EQ(spo[3].trimmed(), QStringLiteral("FILIAL: 01 - SPO"));
    EXPECT_EQ(bhz[3].trimmed(), QStringLiteral("FILIAL: 04 - BHZ"));
    EXPECT_EQ(em(spo, 10, 2, 38), QStringLiteral("RJ/MUNICIPIO DE TESTE COM UM NOME MU  "));
    // 400 freight, 6 volumes, 150 kg over two bills: 75 kg, 200 and 3 a bill
    EXPECT_EQ(em(spo, 10, 72, 17), QStringLiteral("           400,00"));
    EXPECT_EQ(em(spo, 10, 90, 9), QStringLiteral("        6"));
    EXPECT_EQ(em(spo, 10, 128, 34), QStringLiteral("     75,00      200,00        3,00"));
    const int total = linhaQueComeca(spo, 2, QStringLiteral("TOTAL"));
    ASSERT_EQ(total, 13);
    EXPECT_EQ(em(spo, total, 72, 17), QStringLiteral("           600,00"));
    // the bills' count starts where the weight ends, as the columns were laid
    EXPECT_EQ(em(spo, total, 117, 8), QStringLiteral("       4"));
    // the averages of the TOTAL line over the three rows
    EXPECT_EQ(em(spo, total + 2, 2, 6), QStringLiteral("MEDIAS"));
    EXPECT_EQ(em(spo, total + 2, 72, 17), QStringLiteral("           200,00"));
    EXPECT_EQ(linhaCom(bhz, QStringLiteral("MEDIAS")), 0) << bhz.join(u'\n').toStdString();
    EXPECT_EQ(em(bhz, linhaQueComeca(bhz, 2, QStringLiteral("TOTAL")), 56, 14), QStringLiteral("         50,00"));
}

// A restricted user gets his own branch whatever the screen sends.
TEST_F(Analises, aRestrictedUserGetsHisBranchOnly)
{
    usuarioDa("04", "Form_AnaliseDesempenhoFilial");
    EXPECT_EQ(colunas(roda(QStringLiteral("AnaliseDesempenhoFilial"), marco({{QStringLiteral("Filial"), QStringLiteral("01")}})), {"filial"}),
              (QStringList{"04"}));
    EXPECT_THROW(roda(QStringLiteral("MargemBrutaDesempenho"), {}), data::RemoteError) << "no right to another analysis";
}

// One client's bills per city of the other party; a client that never received prints zeros in
// the received block and its totals, and 0,00 for the ratios without a divisor.
TEST_F(Analises, theClientByCityPrintsAZeroBlockForWhatItNeverReceived)
{
    const data::DataPacket p = roda(QStringLiteral("AnaliseDeClientePorCidade"), marco({{QStringLiteral("Cnpj"), QLatin1String(Alfa)}}));
    EXPECT_EQ(colunas(p, {"uf", "cidade", "pro_exp", "ctrc_exp", "pesocubado_exp", "pro_rec", "ctrc_rec"}),
              (QStringList{"PR|CURITIBA|200|1|0|0|0", "SP|BAURU|400|2|150|0|0"}));
    const QStringList pagina = grade(paginasDoClientePorCidade(p, QStringLiteral("11.111.111/0001-11 - ALFA PECAS LTDA"), Marco), 7)[0];
    EXPECT_EQ(pagina[2].trimmed(), QStringLiteral("CLIENTE: 11.111.111/0001-11 - ALFA PECAS LTDA"));
    EXPECT_EQ(em(pagina, 5, 31, 1), QStringLiteral("+"));
    EXPECT_EQ(em(pagina, 5, 136, 1), QStringLiteral("+"));
    struct Campo {
        int linha, coluna;
        const char *texto;
    };
    // Bauru: 400 over 150 kg cubed is 2,67 a kg; the freight is 10% of the goods; nothing received
    const int total = linhaCom(pagina, QStringLiteral("TOTAL GERAL"));
    ASSERT_EQ(total, 13);
    const Campo campos[] = {
        {11, 2, "SP/BAURU"},         {11, 30, "      400,00"},  {11, 43, "        6"},      {11, 54, "      150,00"},
        {11, 67, "  2,67"},          {11, 74, "  10,00"},       {11, 82, "|"},              {11, 84, "        0,00"},
        {11, 97, "        0"},       {11, 108, "        0,00"}, {11, 121, "  0,00"},        {11, 128, "   0,00"},
        {11, 136, "|"},              {11, 138, "      400,00"}, {total, 30, "      600,00"}, {total, 42, "         7"},
        {total, 84, "        0,00"}, {total, 96, "         0"},  {total, 108, "        0,00"}, {total, 121, "  0,00"},
        {total, 128, "   0,00"},     {total, 138, "      600,00"}, {total, 151, "  4,00"}, {total, 158, "  10,00"},
    };
    for (const Campo &c : campos)
        EXPECT_EQ(em(pagina, c.linha, c.coluna, int(strlen(c.texto))), QLatin1String(c.texto)) << "line " << c.linha << " column " << c.coluna;
}

// The carrier's freight of the trip (credits less debits) shared by the manifests' weights, the
// cubed weight where there is one; grouped by destination with a page per group, the group without
// freight closing without totals or a page; one destination leaves its column out.
TEST_F(Analises, theFinancialStatementSharesTheCarriersFreightByWeight)
{
    data::DataPacket p = roda(QStringLiteral("DemonstrativoFinanceiro"), marco({{QStringLiteral("Filial"), QStringLiteral("01")}}));
    calculaDemonstrativo(p);
    // weights 200 (50 + cubed 150), 110 and 40 of 350: 800 x 200 / 350 = 457.143
    EXPECT_EQ(colunas(p, {"manifesto", "filialdestino", "tot_prest", "tot_peso", "tot_peso_viagem", "frt_motorista_via", "frt_motorista_manif",
                          "desconto", "comissao", "liquido", "perccomissao"}),
              (QStringList{"00000001|03|400|200|350|800|457.143|15|30|-120.143|-24.97", "00000002|04|250|110|350|800|251.429|0|0|-31.429|0",
                           "00000003|02|0|40|350|800|91.429|0|0|-91.429|0"}));
    const QList<QStringList> agrupado =
        grade(paginasDoDemonstrativo(p, {QStringLiteral("01 - SPO"), {}, true, true}, Marco), 7);
    ASSERT_EQ(agrupado.size(), 2) << agrupado.value(0).join(u'\n').toStdString();
    const QStringList &primeira = agrupado[0];
    EXPECT_EQ(em(primeira, 9, 3, 24), QStringLiteral("Filial destino: 02 - CPS"));
    EXPECT_EQ(em(primeira, 11, 3, 24), QStringLiteral("Filial destino: 03 - RJO")) << "no totals for the group without freight";
    EXPECT_EQ(em(primeira, 12, 5, 12), QStringLiteral("UNI 00000001"));
    EXPECT_EQ(em(primeira, 12, 19, 6), QStringLiteral("03 RJO"));
    EXPECT_EQ(em(primeira, 12, 31, 27), QStringLiteral("        400,00       457,14"));
    EXPECT_EQ(em(primeira, 14, 5, 16), QStringLiteral("Total Filial: 03"));
    EXPECT_EQ(em(agrupado[1], 9, 3, 24), QStringLiteral("Filial destino: 04 - BHZ"));
    EXPECT_GT(linhaCom(agrupado[1], QStringLiteral("TOTAL GERAL")), 0);

    const QStringList umDestino = grade(paginasDoDemonstrativo(p, {QStringLiteral("01 - SPO"), QStringLiteral("03 - RJO")}, Marco), 7).value(0);
    EXPECT_EQ(em(umDestino, 4, 5, 17), QStringLiteral("DESTINO: 03 - RJO"));
    EXPECT_EQ(linhaCom(umDestino, QStringLiteral("DESTINO ")), 0);
    EXPECT_EQ(em(umDestino, 7, 24, 9), QStringLiteral("PRESTACAO"));
    EXPECT_EQ(em(umDestino, 9, 19, 14), QStringLiteral("        400,00")) << "the values 12 columns to the left";
}

// The statement's plain text: its text items on 10 characters and 6 lines an inch, nothing lost
// where the grid packs them tighter than they were laid.
TEST_F(Analises, theFinancialStatementsPlainTextKeepsEveryText)
{
    data::DataPacket p = roda(QStringLiteral("DemonstrativoFinanceiro"), marco({{QStringLiteral("Filial"), QStringLiteral("01")}}));
    calculaDemonstrativo(p);
    QTemporaryDir pasta;
    const QString arquivo = print::exportPlainText(paginasDoDemonstrativo(p, {QStringLiteral("01 - SPO"), {}}, Marco),
                                                   pasta.filePath("demo"));
    ASSERT_EQ(arquivo, pasta.filePath("demo.txt"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList linhas = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    ASSERT_GE(linhas.size(), 12);
    EXPECT_TRUE(linhas[1].trimmed().startsWith(QStringLiteral("20/03/2026 14:05:30"))) << linhas[1].toStdString();
    EXPECT_TRUE(linhas[1].contains(QStringLiteral("DEMONSTRATIVO FINANCEIRO AGENTE OU FILIAL")));
    EXPECT_TRUE(linhas[1].endsWith(QStringLiteral("Pagina: 1"))) << linhas[1].toStdString();
    // the three manifests in the order of the trip, each on its own line with its figures
    QStringList manifestos;
    for (const QString &l : linhas)
        if (l.contains(QStringLiteral("UNI 0000000")))
            manifestos << l.simplified();
    ASSERT_EQ(manifestos.size(), 3);
    EXPECT_TRUE(manifestos[0].startsWith(QStringLiteral("UNI 00000001 03 RJO 400,00 457,14"))) << manifestos[0].toStdString();
    EXPECT_TRUE(manifestos[2].startsWith(QStringLiteral("UNI 00000003 02 CPS 0,00 91,43 0,000"))) << manifestos[2].toStdString();
    EXPECT_TRUE(linhas.join(u'\n').contains(QStringLiteral("TOTAL GERAL")));
}

// CIF and FOB of two months per branch: a branch without FOB bills last month prints zeros there
// and 0,00 for every FOB change; a branch without rows gets no page.
TEST_F(Analises, theGrossMarginPrintsZerosForAMissingPreviousKind)
{
    const PeriodosDaMargem periodos = periodosDaMargem(QDate(2026, 3, 20));
    EXPECT_EQ(periodos.anteriorInicio, QDate(2026, 2, 1));
    EXPECT_EQ(periodos.anteriorFim, QDate(2026, 2, 28));
    EXPECT_EQ(periodos.atualFim, QDate(2026, 3, 31));
    const data::DataPacket p =
        roda(QStringLiteral("MargemBrutaDesempenho"), {{QStringLiteral("PeriodoAnteriorInicio"), periodos.anteriorInicio},
                                                       {QStringLiteral("PeriodoAnteriorFim"), periodos.anteriorFim},
                                                       {QStringLiteral("PeriodoAtualInicio"), periodos.atualInicio},
                                                       {QStringLiteral("PeriodoAtualFim"), periodos.atualFim}});
    EXPECT_EQ(colunas(p, {"filial", "tipo", "frete_cif_ant", "frete_cif_atu", "frete_fob_ant", "frete_fob_atu", "ctrc_cif_atu"}),
              (QStringList{"01|EXP|90|300|0|300|3", "02|EXP|0|50|0|0|1", "02|REC|0|0|0|0|1", "03|REC|90|100|0|300|1", "04|REC|0|250|0|0|2"}));
    PeriodosDaMargem comRelogio = periodos;
    comRelogio.agora = Marco.agora;
    const QList<QStringList> paginas =
        grade(paginasDaMargemBruta(p, {QStringLiteral("05 - POA"), QStringLiteral("01 - SPO"), QStringLiteral("03 - RJO")}, comRelogio), 7);
    ASSERT_EQ(paginas.size(), 2) << "no page for 05";
    const QStringList &spo = paginas[0];
    EXPECT_EQ(em(spo, 2, 138, 9), QStringLiteral("Pagina: 1"));
    EXPECT_EQ(em(paginas[1], 2, 138, 9), QStringLiteral("Pagina: 2"));
    EXPECT_EQ(spo[4].trimmed(), QStringLiteral("Filial: 01 - SPO"));
    EXPECT_EQ(em(spo, 10, 3, 14), QStringLiteral("CARGA EXPEDIDA"));
    // freights: CIF 90 -> 300 (+233,33 %), FOB 0 -> 300 (0,00), total 90 -> 600
    EXPECT_EQ(em(spo, 12, 3, 15), QStringLiteral("         Fretes"));
    EXPECT_EQ(em(spo, 12, 20, 38), grupoDaMargem("90,00", "300,00", "233,33"));
    EXPECT_EQ(em(spo, 12, 61, 38), grupoDaMargem("0,00", "300,00", "0,00"));
    EXPECT_EQ(em(spo, 12, 102, 38), grupoDaMargem("90,00", "600,00", "566,67"));
    // FOB freight a kg: no previous weight, 0,000; 300 over 100 kg now
    EXPECT_EQ(em(spo, 16, 61, 38), grupoDaMargem("0,000", "3,000", "0,00"));
    EXPECT_EQ(em(spo, 21, 3, 14), QStringLiteral("CARGA RECEBIDA"));
    EXPECT_EQ(em(spo, 23, 20, 38), grupoDaMargem("0,00", "0,00", "0,00"));
    EXPECT_EQ(em(spo, 32, 32, 15), QStringLiteral("E X P E D I D A"));
}

// The screens: the session's branch chosen, the period from the server's date, the destinations
// without the chosen branch and the check boxes' enabling; a second print with the same choices
// reads nothing anew; an empty selection is said.
TEST_F(Analises, theScreensReuseTheirRowsAndEnableTheirChoices)
{
    shell::Config().Filial = QStringLiteral("01");
    QList<print::PageDocument> previstas;
    const auto antes = print::setPagePreviewHook([&](const print::PageDocument &d) { previstas << d; });
    TForm_AnaliseDesempenhoFilial desempenho(&f->broker(remote::identity::Licenca));
    EXPECT_EQ(desempenho.ComboBox_Filial->itemText(0), QStringLiteral("TODAS"));
    EXPECT_EQ(desempenho.ComboBox_Filial->currentText(), QStringLiteral("01 - SPO"));
    EXPECT_EQ(desempenho.DateEdit_Fim->date(), QDate(2026, 3, 20));
    EXPECT_EQ(desempenho.DateEdit_Inicio->date(), QDate(2026, 2, 18));
    desempenho.BitBtn_Imprimir->click();
    desempenho.BitBtn_Imprimir->click();
    EXPECT_EQ(desempenho.fonte().preparacoes(), 1);
    ASSERT_EQ(previstas.size(), 2) << mensagens.texts().join(u'\n').toStdString();
    EXPECT_EQ(previstas[0].setup.title, QStringLiteral("Análise de desempenho por Filial"));
    EXPECT_TRUE(previstas[0].setup.landscape);
    desempenho.ComboBox_Filial->setCurrentIndex(desempenho.ComboBox_Filial->findText(QStringLiteral("02 - CPS")));
    desempenho.BitBtn_Imprimir->click();
    EXPECT_EQ(mensagens.texts().last(), QString::fromUtf8("Não há manifestos emitidos por essa filial ou destinados a ela."));
    EXPECT_EQ(mensagens.messages.last().icon, ui::MessageIcon::Warning);

    TForm_DemonstrativoFinanceiro demonstrativo(&f->broker(remote::identity::Licenca));
    EXPECT_EQ(demonstrativo.ComboBox_Destino->itemText(0), QStringLiteral("TODAS"));
    EXPECT_EQ(demonstrativo.ComboBox_Destino->findText(QStringLiteral("01 - SPO")), -1);
    EXPECT_TRUE(demonstrativo.CheckBox_Agrupar->isEnabled());
    EXPECT_FALSE(demonstrativo.CheckBox_NovaPagina->isEnabled());
    demonstrativo.CheckBox_Agrupar->setChecked(true);
    EXPECT_TRUE(demonstrativo.CheckBox_NovaPagina->isEnabled());
    demonstrativo.ComboBox_Destino->setCurrentIndex(1);
    EXPECT_FALSE(demonstrativo.CheckBox_Agrupar->isEnabled());
    EXPECT_FALSE(demonstrativo.CheckBox_NovaPagina->isEnabled());
    demonstrativo.ComboBox_Destino->setCurrentIndex(0);
    demonstrativo.BitBtn_Imprimir->click();
    ASSERT_EQ(previstas.size(), 3) << mensagens.texts().join(u'\n').toStdString();
    EXPECT_TRUE(previstas.last().setup.offersPlainText);
    EXPECT_FALSE(previstas.last().setup.landscape);
    print::setPagePreviewHook(antes);
}

// The client field: an unknown CNPJ is said and the look-up opens with the typed text; the client
// it answers is read and printed in the header.
TEST_F(Analises, anUnknownClientOpensTheLookUp)
{
    QList<print::PageDocument> previstas;
    const auto antes = print::setPagePreviewHook([&](const print::PageDocument &d) { previstas << d; });
    TForm_AnaliseDeClientePorCidade tela(&f->broker(remote::identity::Licenca));
    QStringList pedidos;
    tela.Cliente->consulta = [&](const QString &texto) {
        pedidos << texto;
        return QString::fromLatin1(Alfa);
    };
    tela.Cliente->campo->setText(QStringLiteral("99.999.999/0001-99"));
    tela.Cliente->sai();
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("É necessário informar um cliente cadastrado!")});
    EXPECT_EQ(pedidos, QStringList{QStringLiteral("99.999.999/0001-99")});
    EXPECT_EQ(tela.Cliente->cliente(), QStringLiteral("11.111.111/0001-11 - ALFA PECAS LTDA"));
    tela.DateEdit_Inicio->setDate(QDate(2026, 3, 1));
    tela.BitBtn_Imprimir->click();
    ASSERT_EQ(previstas.size(), 1) << mensagens.texts().join(u'\n').toStdString();
    EXPECT_TRUE(previstas[0].pages[0].texts().contains(QStringLiteral("CLIENTE: 11.111.111/0001-11 - ALFA PECAS LTDA")));
    print::setPagePreviewHook(antes);
}

} // namespace
