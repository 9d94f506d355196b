// The management panel against the in-process server on SQLite or PostgreSQL: each view's rules
// from one seeded fixture (block codes, days against the server's date, occurrences), the branch
// a restricted user is held to by the server, one fetch per view, the presets on the fetched
// rows, and the layout, spreadsheet and HTML files through the shared save dialog.
#include "platform/data/ClientDataSet.h"
#include "platform/office/Spreadsheet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/GroupingGrid.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "reports/FonteDoRelatorio.h"
#include "reports/painel/PainelGerencial.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PlanilhaLida.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"
#include "appserver/db/Database.h"
#include "platform/os/InstallFolder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeView>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::reports;

namespace {

using data::FieldType;
using data::Param;
using Tela = TForm_PainelGerencial;

QDateTime dia(int mes, int d, int h = 10) { return QDateTime(QDate(2026, mes, d), QTime(h, 0)); }

class PainelGerencial : public ::testing::Test {
protected:
    void SetUp() override { inicia(banco.opcoes); }
    void inicia(const test::ServerFixtureOptions &o)
    {
        CV_REQUIRE_ENGINE();
        db = {};
        f.reset();
        f = std::make_unique<test::ServerFixture>(o);
        f->setClock(dia(3, 20, 9));
        db = f->connection();
        shell::Config().Login = o.user.login;
        shell::Config().Nivel = o.user.level;
        shell::Config().Filial = o.user.branch;
        for (const char *t : {"CONTARECEBERCONHECIMENTO", "CONHECIMENTOOCORRENCIA", "CONHECIMENTO"})
            db->exec(QStringLiteral("Delete from %1").arg(QLatin1String(t)));
        db->exec(QStringLiteral("Update FILIAL set Sigla='SPO' where Filial='01'"));
        db->exec(QStringLiteral("Update FILIAL set Sigla='CPS' where Filial='02'"));
        for (const auto &[cnpj, razao, cidade] : {std::tuple{"11.111.111/0001-11", "ALFA PECAS LTDA", "CAMPINAS"},
                                                  std::tuple{"22.222.222/0001-22", "BETA <MOVEIS> S/A", "BAURU"}}) {
            db->exec(QStringLiteral("Delete from CLIENTE where Cnpj=:C"), {Param{QStringLiteral("C"), QLatin1String(cnpj)}});
            db->exec(QStringLiteral("Insert into CLIENTE (Cnpj, RazaoSocial, Fantasia, Filial, Cidade, Uf) values (:C, :R, :R, '01', :Ci, 'SP')"),
                     {Param{QStringLiteral("C"), QLatin1String(cnpj)}, Param{QStringLiteral("R"), QLatin1String(razao)},
                      Param{QStringLiteral("Ci"), QLatin1String(cidade)}});
        }
        // 1: not invoiced (block 001), waiting at 02, no forecast, two occurrences
        conhecimento({"01", "00000001", dia(3, 10), 100, "001", "02"});
        db->exec(QStringLiteral("Insert into CONHECIMENTOOCORRENCIA (Filial, Lancamento, FilialLancamento, Controle, SerieDaOcorrencia, "
                                "CodigoDaOcorrencia) values ('01', '1', '01', '000000000001', '001', '0000000001'), "
                                "('01', '2', '01', '000000000001', '001', '0000000002')"));
        // 2: block 005 is no "not invoiced"; invoiced; forecast five days ago
        conhecimento({"02", "00000002", dia(3, 10), 50, "005", "01", "DOCUMENTO IMPRESSO", dia(3, 15)});
        fatura("02", "000000000002");
        // 3: delivered and invoiced
        conhecimento({"01", "00000003", dia(3, 11), 30});
        db->exec(QStringLiteral("Update CONHECIMENTO set DataDeEntrega=:D where Controle='000000000003'"),
                 {Param{QStringLiteral("D"), dia(3, 12), FieldType::DateTime}});
        fatura("01", "000000000003");
        // 4: cancelled, in no view
        conhecimento({"01", "00000004", dia(3, 10), 999, "001", "01", "CANCELADO"});
        // 5: block 008, last month
        conhecimento({"02", "00000005", dia(2, 5), 20, "008"});
        opener = office::setFileOpener([this](const QString &p) {
            abertos << p;
            return true;
        });
    }
    void TearDown() override
    {
        office::setFileOpener(opener);
        db = {};
        f.reset();
    }
    struct Cnh {
        const char *filial, *numero;
        QDateTime emissao;
        double frete;
        const char *bloqueio = nullptr, *aguardandoEm = nullptr, *situacao = "DOCUMENTO IMPRESSO";
        QDateTime previsao = {};
    };
    void conhecimento(const Cnh &k)
    {
        const QString controle = QStringLiteral("0000") + QLatin1String(k.numero);
        db->exec(QStringLiteral("Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, "
                                "Conhecimento, DataDeEmissao, CnpjRemetente, CnpjDestinatario, CnpjResponsavelPeloFrete, "
                                "CifFob, Peso, PesoCubado, ValorDaNota, FreteTotal, Volumes, SituacaoDaImpressaoDoCtrc) values "
                                "(:F, :C, '01', :F, '03', 'UNI', :N, :E, '11.111.111/0001-11', '22.222.222/0001-22', "
                                "'11.111.111/0001-11', 'CIF', 12, :PC, 1000, :Fr, 2, :Si)"),
                 {Param{QStringLiteral("F"), QLatin1String(k.filial)}, Param{QStringLiteral("C"), controle},
                  Param{QStringLiteral("N"), QLatin1String(k.numero)}, Param{QStringLiteral("E"), k.emissao, FieldType::DateTime},
                  Param{QStringLiteral("PC"), QLatin1String(k.numero) == QLatin1String("00000001") ? QVariant(15.0) : QVariant(),
                        FieldType::Float},
                  Param{QStringLiteral("Fr"), k.frete}, Param{QStringLiteral("Si"), QLatin1String(k.situacao)}});
        if (k.previsao.isValid())
            db->exec(QStringLiteral("Update CONHECIMENTO set PrevisaoDeEntrega=:P where Controle=:C"),
                     {Param{QStringLiteral("P"), k.previsao, FieldType::DateTime}, Param{QStringLiteral("C"), controle}});
        if (k.bloqueio)
            db->exec(QStringLiteral("Insert into CONHECIMENTOAFATURAR (FilialLancamento, Controle, CodigoDeBloqueio) values (:F, :C, :B)"),
                     {Param{QStringLiteral("F"), QLatin1String(k.filial)}, Param{QStringLiteral("C"), controle},
                      Param{QStringLiteral("B"), QLatin1String(k.bloqueio)}});
        if (k.aguardandoEm)
            db->exec(QStringLiteral("Insert into CONHECIMENTOAEMBARCAR (FilialAtual, FilialLancamento, Controle, Situacao) values "
                                    "(:A, :F, :C, 'AGUARDANDO EMBARQUE')"),
                     {Param{QStringLiteral("A"), QLatin1String(k.aguardandoEm)}, Param{QStringLiteral("F"), QLatin1String(k.filial)},
                      Param{QStringLiteral("C"), controle}});
    }
    void fatura(const char *filial, const char *controle)
    {
        db->exec(QStringLiteral("Insert into CONTARECEBERCONHECIMENTO (Empresa, Fatura, SerieDaFatura, FilialLancamento, Controle) values "
                                "('01', '000777', 'F01', :F, :C)"),
                 {Param{QStringLiteral("F"), QLatin1String(filial)}, Param{QStringLiteral("C"), QLatin1String(controle)}});
    }
    // A view's rows as "field=value" texts of the named columns, one line per row.
    static QStringList linhas(const data::ClientDataSet *ds, std::initializer_list<const char *> campos)
    {
        QStringList out;
        const data::DataPacket p = ds->data();
        for (const data::Row &r : p.rows) {
            QStringList cells;
            for (const char *c : campos) {
                // numbers as numbers: the engines hand sums back in their own types
                const int i = p.indexOf(QLatin1String(c));
                const FieldType t = i < 0 ? FieldType::String : p.fields[i].type;
                const bool numero = t != FieldType::String && t != FieldType::FixedChar && t != FieldType::Memo;
                cells << (numero ? QString::number(r.value(i).toDouble(), 'g', 12) : textoDaLinha(p, r, c).trimmed());
            }
            out << cells.join(u'|');
        }
        return out;
    }
    QStringList abre(Tela &tela, Tela::View v, std::initializer_list<const char *> campos)
    {
        tela.abreView(v);
        return linhas(tela.Grid[v]->view().dataSet(), campos);
    }
    // Answers the next file dialogs with these names (in the temporary folder), counting them.
    ui::ModalRunner escolhe(QStringList nomes)
    {
        return [this, nomes](QDialog &d) mutable {
            ++dialogos;
            auto *fd = qobject_cast<QFileDialog *>(&d);
            if (!fd || nomes.isEmpty())
                return int(QDialog::Rejected);
            ultimaPasta = fd->directory().absolutePath();
            fd->selectFile(pasta.filePath(nomes.takeFirst()));
            return int(QDialog::Accepted);
        };
    }

    test::BancoDoTeste banco{"cvpai_"};
    test::TemporaryHome home;
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    ui::RecordingMessageSink mensagens;
    office::FileOpener opener;
    QStringList abertos;
    QTemporaryDir pasta;
    QString ultimaPasta;
    int dialogos = 0;
};

} // namespace

// The five views for MASTER: cancelled bills nowhere, nor those of an unknown origin branch; block codes '001' and '008' not invoiced,
// '005' not; the invoiced join; days against the server's date, from the issue when there is
// no forecast; the occurrences counted; the cubed weight over the weight.
TEST_F(PainelGerencial, eachViewKeepsToItsBillsAndCountsDaysAgainstTheServersDate)
{
    // an origin branch that is not registered: in no summary, as the branch clause always had it
    conhecimento({"01", "00000006", dia(3, 9), 7, "001"});
    db->exec(QStringLiteral("Update CONHECIMENTO set FilialOrigem='ZZ' where Controle='000000000006'"));
    Tela tela(&f->broker(remote::identity::Licenca));
    const auto resumo = {"Filial", "Ano", "Mes", "Dia", "Quantidade", "Frete"};
    EXPECT_EQ(abre(tela, Tela::CE, resumo),
              (QStringList{"SPO|2026|03 Mar|11|1|30", "SPO|2026|03 Mar|10|1|100", "CPS|2026|03 Mar|10|1|50", "CPS|2026|02 Fev|5|1|20"}));
    EXPECT_EQ(abre(tela, Tela::CNF, resumo), (QStringList{"SPO|2026|03 Mar|10|1|100", "CPS|2026|02 Fev|5|1|20"}));
    EXPECT_EQ(abre(tela, Tela::CF, resumo), (QStringList{"SPO|2026|03 Mar|11|1|30", "CPS|2026|03 Mar|10|1|50"}));
    EXPECT_EQ(abre(tela, Tela::CNE, {"Local", "Filial", "Conhecimento", "Dias", "Peso", "Origem", "Destino"}),
              (QStringList{"CPS|SPO|00000001|10|15|CAMPINAS(SP)|BAURU(SP)", "SPO|CPS|00000002|10|12|CAMPINAS(SP)|BAURU(SP)"}));
    EXPECT_EQ(abre(tela, Tela::CNEn, {"Filial", "Cnh", "Dias", "BOs", "Remetente"}),
              (QStringList{"CPS|00000005|43|0|ALFA PECAS LTDA", "SPO|00000001|10|2|ALFA PECAS LTDA", "CPS|00000002|5|0|ALFA PECAS LTDA"}));
}

// A user of level "1" of branch 02 sees only his branch in four views and every branch in the
// not-loaded one, whatever the screen sends: the server binds the branch.
TEST_F(PainelGerencial, aRestrictedUserSeesHisBranchButInTheNotLoadedView)
{
    test::ServerFixtureOptions o = banco.opcoes;
    o.user = appserver::UserIdentity{QStringLiteral("JOAO"), QStringLiteral("1"), QStringLiteral("02")};
    inicia(o);
    db->exec(QStringLiteral("Insert into PerfisAcessos (Filial, CodigoDoPerfil, Id, Parent, DescricaoDoMenu, NomeDoModulo, Form) "
                            "Select '02', 'PAIN', M.Id, M.Parent, M.DescricaoDoMenu, M.NomeDoModulo, M.Form from Menu M "
                            "where M.Form='Form_PainelGerencial'"));
    db->exec(QStringLiteral("Insert into UsuariosAcessos (UserId, Filial, CodigoDoPerfil) Select U.UserId, '02', 'PAIN' from USUARIO U "
                            "where U.Login='JOAO'"));
    Tela tela(&f->broker(remote::identity::Licenca));
    EXPECT_EQ(abre(tela, Tela::CE, {"Filial", "Dia"}), (QStringList{"CPS|10", "CPS|5"}));
    EXPECT_EQ(abre(tela, Tela::CNF, {"Filial", "Dia"}), (QStringList{"CPS|5"}));
    EXPECT_EQ(abre(tela, Tela::CF, {"Filial", "Dia"}), (QStringList{"CPS|10"}));
    EXPECT_EQ(abre(tela, Tela::CNE, {"Filial"}), (QStringList{"SPO", "CPS"}));
    EXPECT_EQ(abre(tela, Tela::CNEn, {"Cnh"}), (QStringList{"00000005", "00000002"}));
    // asking for another branch changes nothing
    FonteDoRelatorio fonte(&tela, &f->broker(remote::identity::Licenca), "ClientDataSet_Outra");
    EXPECT_EQ(linhas(&fonte.abre(QStringLiteral("PainelEmitidos"), {{QStringLiteral("Filial"), QStringLiteral("01")}}, {}), {"Filial"}),
              (QStringList{"CPS", "CPS"}));
}

// A view is fetched once in the screen's life: rows changed meanwhile show only in a new screen.
// While it opens, the item is disabled and the loading panel shown; a failed query restores both.
TEST_F(PainelGerencial, aViewIsFetchedOnceAndAFailedQueryRestoresTheScreen)
{
    Tela tela(&f->broker(remote::identity::Licenca));
    for (const QWidget *p : tela.Panel)
        EXPECT_TRUE(p->isHidden());
    EXPECT_EQ(tela.leituras(Tela::CNF), 0);   // nothing fetched at opening
    bool desabilitado = false, carregando = false;
    QObject::connect(tela.Grid[Tela::CNF]->tree()->model(), &QAbstractItemModel::modelReset, &tela, [&] {
        desabilitado = !tela.Item[Tela::CNF]->isEnabled();
        carregando = !tela.Panel_Carregando->isHidden();
    });
    tela.Item[Tela::CNF]->click();
    EXPECT_TRUE(desabilitado);
    EXPECT_TRUE(carregando);
    db->exec(QStringLiteral("Update CONHECIMENTOAFATURAR set CodigoDeBloqueio='002' where Controle='000000000002'"));
    tela.Item[Tela::CF]->click();
    tela.Item[Tela::CNF]->click();
    EXPECT_EQ(tela.leituras(Tela::CNF), 1);
    EXPECT_EQ(tela.Grid[Tela::CNF]->view().dataSet()->recordCount(), 2);
    EXPECT_FALSE(tela.Panel[Tela::CNF]->isHidden());
    EXPECT_TRUE(tela.Panel[Tela::CF]->isHidden());
    EXPECT_TRUE(tela.Item[Tela::CNF]->isEnabled());
    EXPECT_EQ(Tela(&f->broker(remote::identity::Licenca)).leituras(Tela::CNF), 0);

    // a user without the panel's rows: refused by the server, the screen put back first
    test::ServerFixtureOptions o = banco.opcoes;
    o.user = appserver::UserIdentity{QStringLiteral("JOAO"), QStringLiteral("1"), QStringLiteral("02")};
    inicia(o);
    Tela recusada(&f->broker(remote::identity::Licenca));
    EXPECT_THROW(recusada.abreView(Tela::CE), data::RemoteError);
    EXPECT_TRUE(recusada.Panel_Carregando->isHidden());
    EXPECT_TRUE(recusada.Item[Tela::CE]->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The presets of the screen on the fetched rows: their group levels and orders, the rows sorted
// inside, the summaries with their prefixes and masks.
TEST_F(PainelGerencial, thePresetsGroupAndSumTheFetchedRows)
{
    Tela tela(&f->broker(remote::identity::Licenca));
    const auto aplica = [&](Tela::View v, const char *botao) {
        tela.aplicaPreset(v, QString::fromUtf8(botao));
        tela.Grid[v]->expandAll();
        return tela.Grid[v]->view().outline();
    };
    tela.abreView(Tela::CE);
    // opening layout: year, month, day, newest first; branch, count and freight shown
    tela.Grid[Tela::CE]->expandAll();
    EXPECT_EQ(tela.Grid[Tela::CE]->view().outline().mid(0, 4),
              (QStringList{"Ano : 2026 Cnhs 4 R$ 200,00", "  Mes : 03 Mar Cnhs 3 R$ 180,00", "    Dia : 11 Cnhs 1 R$ 30,00", "      SPO | 1 | 30,00"}));
    EXPECT_EQ(aplica(Tela::CE, "Filial"), (QStringList{"Filial : CPS Cnhs 2 R$ 70,00", "  Ano : 2026 Cnhs 2 R$ 70,00",
                                                       "    10 | 03 Mar | 1 | 50,00", "    5 | 02 Fev | 1 | 20,00",
                                                       "Filial : SPO Cnhs 2 R$ 130,00", "  Ano : 2026 Cnhs 2 R$ 130,00",
                                                       "    11 | 03 Mar | 1 | 30,00", "    10 | 03 Mar | 1 | 100,00"}));
    EXPECT_EQ(aplica(Tela::CE, "Desagrupar"), (QStringList{"SPO | 11 | 03 Mar | 2026 | 1 | 30,00", "SPO | 10 | 03 Mar | 2026 | 1 | 100,00",
                                                           "CPS | 10 | 03 Mar | 2026 | 1 | 50,00", "CPS | 5 | 02 Fev | 2026 | 1 | 20,00"}));
    tela.abreView(Tela::CF);
    EXPECT_EQ(aplica(Tela::CF, "Mês"), (QStringList{"Mes : 03 Mar Cnhs 2 R$ 80,00", "  Filial : CPS Cnhs 1 R$ 50,00",
                                                    "    10 | 2026 | 1 | 50,00", "  Filial : SPO Cnhs 1 R$ 30,00", "    11 | 2026 | 1 | 30,00"}));
    tela.abreView(Tela::CNE);
    EXPECT_EQ(tela.Grid[Tela::CNE]->view().outline(), (QStringList{"Local : CPS Cnhs  1 Peso 15 Frete 100,00",
                                                                   "Local : SPO Cnhs  1 Peso 12 Frete 50,00"}));
    tela.abreView(Tela::CNEn);
    QStringList dias = aplica(Tela::CNEn, "Dias");
    dias.removeIf([](const QString &l) { return l.startsWith(u' '); });
    EXPECT_EQ(dias, (QStringList{"Dias : 43 Cnhs 1 R$ 20,00", "Dias : 10 Cnhs 1 R$ 100,00", "Dias : 5 Cnhs 1 R$ 50,00"}));
    // the unfilterable columns, as the screen declares them
    QStringList fixas;
    for (const ui::GroupingColumn &c : tela.Grid[Tela::CNE]->view().columns())
        if (!c.filterable)
            fixas << c.field;
    EXPECT_EQ(fixas, (QStringList{"Dias", "FreteTotal", "Volumes", "Peso", "ValorDaNota", "CifFob"}));
}

TEST(PainelGerencialNomes, aLayoutNameGetsCxgUnlessItsExtensionIsExactlyThat)
{
    const std::pair<const char *, const char *> casos[] = {
        {"/t/modelo", "/t/modelo.CXG"}, {"/t/modelo.cxg", "/t/modelo.cxg.CXG"}, {"/t/modelo.CXG", "/t/modelo.CXG"},
        {"/t/modelo.CXG.txt", "/t/modelo.CXG.txt.CXG"}, {"/t/modelo.Cxg", "/t/modelo.Cxg.CXG"}};
    for (const auto &[escolhido, gravado] : casos)
        EXPECT_EQ(nomeDoLayout(QLatin1String(escolhido)), QLatin1String(gravado)) << escolhido;
}

// Storing and loading a layout: ".CXG" appended, No to the overwrite question shows the dialog
// again, the file restores the same layout; a file that is no layout: its message, then the
// view's first preset.
TEST_F(PainelGerencial, aLayoutIsStoredWithItsQuestionAndLoadedBackOrReplacedByTheFirstPreset)
{
    Tela tela(&f->broker(remote::identity::Licenca));
    tela.abreView(Tela::CNF);
    tela.aplicaPreset(Tela::CNF, QStringLiteral("Filial"));
    const QString layout = tela.Grid[Tela::CNF]->view().storeLayout();
    {
        ui::ScopedModalRunner r(escolhe({QStringLiteral("modelo.cxg")}));
        EXPECT_EQ(tela.SalvaLayout(Tela::CNF), pasta.filePath(QStringLiteral("modelo.cxg.CXG")));
    }
    EXPECT_EQ(ultimaPasta, QDir(os::installFolder()).absolutePath());   // starts in the installation folder
    EXPECT_TRUE(QFile::exists(pasta.filePath(QStringLiteral("modelo.cxg.CXG"))));
    {
        dialogos = 0;
        mensagens.answerNo();
        ui::ScopedModalRunner r(escolhe({QStringLiteral("modelo.cxg.CXG"), QStringLiteral("outro")}));
        EXPECT_EQ(tela.SalvaLayout(Tela::CNF), pasta.filePath(QStringLiteral("outro.CXG")));
        EXPECT_EQ(dialogos, 2);
        EXPECT_EQ(ultimaPasta, pasta.path());   // shown again in the same folder
    }
    ASSERT_EQ(mensagens.messages.size(), 1);
    EXPECT_EQ(mensagens.messages[0].text,
              QDir::toNativeSeparators(pasta.filePath(QStringLiteral("modelo.cxg.CXG"))) + QString::fromUtf8(" já existe. Deseja substitui-lo?"));
    EXPECT_EQ(mensagens.messages[0].icon, ui::MessageIcon::Warning);

    tela.aplicaPreset(Tela::CNF, QStringLiteral("Desagrupar"));
    {
        ui::ScopedModalRunner r(escolhe({QStringLiteral("outro.CXG")}));
        EXPECT_EQ(tela.CarregaLayout(Tela::CNF), pasta.filePath(QStringLiteral("outro.CXG")));
    }
    EXPECT_EQ(tela.Grid[Tela::CNF]->view().storeLayout(), layout);

    QFile ruim(pasta.filePath(QStringLiteral("ruim.CXG")));
    ASSERT_TRUE(ruim.open(QIODevice::WriteOnly));
    ruim.write("[Form_PainelGerencial.cxGridCNFDBV: TcxGridDBTableView]\r\n[x/cxGridCNFDBVAno: TcxGridDBColumn]\r\nWidth=muito\r\n");
    ruim.close();
    mensagens.clear();
    {
        ui::ScopedModalRunner r(escolhe({QStringLiteral("ruim.CXG")}));
        EXPECT_EQ(tela.CarregaLayout(Tela::CNF), QString());
    }
    ASSERT_EQ(mensagens.messages.size(), 1);
    EXPECT_EQ(mensagens.messages[0].icon, ui::MessageIcon::Error);
    EXPECT_TRUE(mensagens.messages[0].text.contains(QStringLiteral("muito")));
    EXPECT_EQ(tela.Grid[Tela::CNF]->view().storeLayout(), tela.presetText(Tela::CNF, QStringLiteral("Ano")));
}

// The spreadsheet and the HTML page of a view as it stands, through the one dialog whose folder
// and last name carry over, each opened after it was written.
TEST_F(PainelGerencial, aViewIsSavedAsSpreadsheetAndHtmlWithItsGroupRows)
{
    Tela tela(&f->broker(remote::identity::Licenca));
    tela.abreView(Tela::CNEn);
    tela.Grid[Tela::CNEn]->expandAll();
    QString xlsx, html;
    {
        ui::ScopedModalRunner r(escolhe({QStringLiteral("naoentregues")}));
        xlsx = tela.SalvaExcel(Tela::CNEn);
    }
    EXPECT_EQ(xlsx, pasta.filePath(QStringLiteral("naoentregues.xlsx")));
    const test::PlanilhaLida p = test::lePlanilha(xlsx);
    ASSERT_GE(p.linhas.size(), 4);
    EXPECT_EQ(p.linhas[0].mid(0, 3), (QStringList{"Cnh", "Emissao", "Previsao"}));   // the grouped branch is no column
    EXPECT_EQ(p.celula(1, 0), QStringLiteral("Filial : CPS Cnhs 2 R$ 70,00"));
    EXPECT_EQ(p.celula(2, 0), QStringLiteral("00000005"));
    EXPECT_EQ(p.celula(2, 7), QStringLiteral("BETA <MOVEIS> S/A"));
    {
        ui::ScopedModalRunner r(escolhe({QStringLiteral("naoentregues.HTML")}));
        html = tela.SalvaHtml(Tela::CNEn);
        EXPECT_EQ(ultimaPasta, pasta.path());   // the folder the spreadsheet went to
    }
    EXPECT_EQ(html, pasta.filePath(QStringLiteral("naoentregues.HTML")));
    QFile h(html);
    ASSERT_TRUE(h.open(QIODevice::ReadOnly));
    const QString pagina = QString::fromUtf8(h.readAll());
    EXPECT_TRUE(pagina.contains(QStringLiteral("<b>Filial : SPO Cnhs 1 R$ 100,00</b>")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("BETA &lt;MOVEIS&gt; S/A")));
    EXPECT_EQ(abertos, (QStringList{xlsx, html}));
}
