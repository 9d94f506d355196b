// Itaú Seguros: the CITNET record's unpadded pieces at 0 and 100 percent, and both screens on the
// demo database on SQLite and PostgreSQL: the workbook read back (titles, order, the goods as a
// number), a workbook held open left as it was and not opened, the CITNET file of branch 01 with
// its policy, FELQUIRO's payers left out and their key asked for.
#include "exports/tests/LinhasDoArquivo.h"
#include "exports/Instalacao.h"
#include "exports/insurers/ItauSeguros.h"
#include "platform/office/Spreadsheet.h"
#include "platform/os/InstallFolder.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "shell/DadoDaInstalacao.h"
#include "shell/Conexao.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PlanilhaLida.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::exports::seguradoras;

namespace {

// The number comes with four trailing blanks, which the record must drop because its pieces are
// joined without padding.
ConhecimentoItau conhecimentoItau()
{
    ConhecimentoItau b;
    b.conhecimento = QStringLiteral("00007602    ");
    b.ufOrigem = QStringLiteral("SP");
    b.ufDestino = QStringLiteral("RJ");
    b.emissao = QDate(2026, 12, 26);
    b.valorDaNota = 1500;
    return b;
}

// With this policy the pieces before the goods are 2 + 2 + 7 + 3 + 2 + 8 + 2 + 2 + 7 + 8 = 43
// characters long, which is the offset mid() uses below, counted from zero. The goods take 17:
// fourteen digits, a comma and two decimals.
TEST(CitnetRegistro, theUnpaddedPiecesAtZeroAndAHundredPercent)
{
    const ApoliceItau a{QStringLiteral("01"), QStringLiteral("54"), QStringLiteral("7600123"), QStringLiteral("001")};
    const ConhecimentoItau b = conhecimentoItau();
    EXPECT_EQ(registroCitnet(b, a, 100), QStringLiteral("01" "54" "7600123" "001" "UC" "00007602" "SP" "RJ" "AAA9999" "26122026"
                                                         "00000000001500,00" "NNS"))
        << "the number without its trailing blanks";
    EXPECT_EQ(registroCitnet(b, a, 0).mid(43, 17), QStringLiteral("00000000000000,00")) << "nothing declared at 0 %";
    // 10 percent of 1500 is 150,00: the percentage is applied to the goods before they are
    // written.
    EXPECT_EQ(registroCitnet(b, a, 10).mid(43, 17), QStringLiteral("00000000000150,00"));
    // a short policy moves what follows it
    const QString curto = registroCitnet(b, ApoliceItau{QStringLiteral("1"), QStringLiteral("54"), QStringLiteral("76001"), QString()}, 100);
    EXPECT_TRUE(curto.startsWith(QStringLiteral("15476001UC00007602"))) << curto.toStdString();
}

class TelasDaItau : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        dia = exports::teste::diaDaViagemSegurada(*db);
        ASSERT_TRUE(dia.isValid());
        salvo = shell::Config();
        // The opener is replaced so that no desktop program starts and the paths can be checked.
        // The lambda holds this fixture, so the former opener has to return before the fixture is
        // destroyed.
        anterior = office::setFileOpener([this](const QString &p) {
            abertos << p;
            return true;
        });
    }
    // Undoes what outlives the fixture: the session, the file opener, the shared access broker,
    // which may point at this fixture's server, and the installation data already read. It runs
    // before the members are destroyed, so the broker lets go of the socket while the server still
    // exists.
    void TearDown() override
    {
        shell::Config() = salvo;
        office::setFileOpener(anterior);
        shell::dmConexao().ConnectionBroker_Acesso->setConnection(nullptr);
        shell::esqueceDadosDaInstalacao();
    }
    // Builds either screen with the period set to the demo trip's day. The caller owns the form
    // and has to drop it before the fixture's server goes; a local variable in the test does that.
    template <class T>
    std::unique_ptr<T> tela()
    {
        auto t = std::make_unique<T>(&f->broker(remote::identity::Licenca), nullptr, dia);
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        t->DateTimePicker_Inicio->setDate(dia);
        t->DateTimePicker_Fim->setDate(dia);
        return t;
    }
    QString ultima() const { return sink.messages.empty() ? QString() : sink.messages.back().text; }
    // Counts the expected bills straight from the table, both ends of the day included, to compare
    // with what a screen wrote. The extra condition is appended to the SQL as it stands, so it has
    // to begin with a blank and "and".
    int impressosDoDia(const char *mais = "")
    {
        return db->scalar(QStringLiteral("Select Count(*) from CONHECIMENTO where FilialLancamento='01' and SituacaoDaImpressaoDoCtrc="
                                         "'DOCUMENTO IMPRESSO' and DataDeEmissao>=:I and DataDeEmissao<=:F") + QLatin1String(mais),
                          {data::Param{QStringLiteral("I"), QDateTime(dia, QTime(0, 0)), data::FieldType::DateTime},
                           data::Param{QStringLiteral("F"), QDateTime(dia, QTime(23, 59, 59)), data::FieldType::DateTime}})
            .toInt();
    }

    // The server stands after the database and the home folder, so it is destroyed before them.
    test::TemporaryHome home;
    test::BancoDoTeste banco{"cvitau_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    ui::RecordingMessageSink sink;
    QDate dia;
    shell::TConfig salvo;
    office::FileOpener anterior;
    QStringList abertos;
};

TEST_F(TelasDaItau, theWorkbookReadBackAndOneHeldOpen)
{
    auto t = tela<TForm_ItauSeguros>();
    EXPECT_EQ(t->windowTitle(), QString::fromUtf8("Geração de Planilha Excel -> Seguradora Itaú Seguros"));
    // The expected count is fixed on branch 01, so the screen has to be on that branch for the two
    // to agree.
    ASSERT_TRUE(t->ComboBox_Filial->currentText().startsWith(QStringLiteral("01-")));
    t->Gerar->click();
    const QString local = *exports::frame::caminhoDoArquivo(TForm_ItauSeguros::planilha());
    const test::PlanilhaLida p = test::lePlanilha(local);
    ASSERT_FALSE(p.linhas.isEmpty()) << ultima().toStdString();
    EXPECT_EQ(p.linhas[0], (QStringList{QStringLiteral("Data de Emissao"), QStringLiteral("Conhecimento"), QStringLiteral("Natureza"),
                                        QStringLiteral("Cidade de Origem"), QStringLiteral("Uf de Origem"), QStringLiteral("Cidade Destino"),
                                        QStringLiteral("Uf Destino"), QStringLiteral("Valor da Mercadoria")}));
    // One title row and then one row per printed bill; the other statuses are not in the workbook.
    ASSERT_EQ(p.linhas.size(), 1 + impressosDoDia());
    QStringList numeros;
    for (int i = 1; i < p.linhas.size(); ++i)
        numeros << p.celula(i, 1);
    QStringList ordenados = numeros;
    // With leading zeros and equal length, sorting the numbers as text gives the same order as
    // sorting them by value.
    ordenados.sort();
    EXPECT_EQ(numeros, ordenados) << "by bill number";
    const qsizetype k = numeros.indexOf(QStringLiteral("00007602"));
    ASSERT_GE(k, 0);
    // The list of numbers starts after the title row, so entry k is row k + 1 of the sheet. Column
    // 7 is the eighth title, the goods.
    EXPECT_EQ(p.celula(int(k) + 1, 7).toDouble(), 103700.5);
    // In a workbook's XML a text cell carries a type and a plain number needs none, so an empty
    // type means the amount can be summed.
    EXPECT_EQ(p.tipos.value(int(k) + 1).value(7), QString()) << "the goods as a number";
    // The format belongs to the column and is there even for a list without bills.
    EXPECT_EQ(planilhaItau({}).columns.value(7).numberFormat, QStringLiteral("0.00"));
    EXPECT_EQ(abertos, QStringList{local}) << "opened with the desktop's program";

    // the same workbook open in the spreadsheet program: the message, the old file, nothing opened
    QFile antes(local);
    ASSERT_TRUE(antes.open(QIODevice::ReadOnly));
    // Kept to prove below that the refused attempt left the file the same byte for byte.
    const QByteArray bytes = antes.readAll();
    antes.close();
    {
        // The mark a spreadsheet program leaves beside a workbook it has open. The file is empty
        // and is closed at the end of the block; its presence under this name is enough for the
        // screen to refuse.
        QFile lock(QFileInfo(local).absolutePath() + QStringLiteral("/.~lock.ItauSeguros.xlsx#"));
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    }
    // Emptied so that the last check speaks of the second attempt only.
    abertos.clear();
    auto outra = tela<TForm_ItauSeguros>();
    outra->Gerar->click();
    EXPECT_EQ(ultima(), QStringLiteral("A Planilha C:\\Carrovelox 3.0\\ItauSeguros.xlsx pode esta aberta!\n") +
                            QString::fromUtf8("Você precisa primeiro fechar a Planilha para Salvar."));
    QFile depois(local);
    ASSERT_TRUE(depois.open(QIODevice::ReadOnly));
    EXPECT_EQ(depois.readAll(), bytes);
    EXPECT_TRUE(abertos.isEmpty());
}

TEST_F(TelasDaItau, theCitnetFileOfBranch01AndFelquirosPayers)
{
    auto t = tela<TForm_ItauCITNET>();
    const QString nome = QStringLiteral("C:\\Carrovelox 3.0\\Seguro_Itau_Filial_01_") + dia.toString(QStringLiteral("ddMMyyyy")) +
                         QStringLiteral("_ate_") + dia.toString(QStringLiteral("ddMMyyyy")) + QStringLiteral(".TXT");
    EXPECT_EQ(t->edit("Edit_Arquivo")->text(), nome);
    // The percentage opens at 0, which would declare every amount as zero; 100 is set so that the
    // goods can be compared.
    EXPECT_EQ(t->CurrencyEdit_Percentual->value(), 0);
    t->CurrencyEdit_Percentual->setValue(100);
    t->Gerar->click();
    const QStringList l = exports::teste::linhasDoArquivo(t->caminho("Edit_Arquivo"));
    ASSERT_FALSE(l.isEmpty()) << ultima().toStdString();
    // This file takes only service 01, a narrower choice than the workbook's, hence the extra
    // condition.
    EXPECT_EQ(l.size(), impressosDoDia(" and Servico='01'"));
    const QStringList b = l.filter(QStringLiteral("UC00007602"));
    ASSERT_EQ(b.size(), 1);
    // Branch 01's policy piece by piece: 01, 54, 7600123, 001, then UC and the bill's number.
    EXPECT_TRUE(b[0].startsWith(QStringLiteral("01547600123001UC00007602SP"))) << "the branch's policy";
    EXPECT_TRUE(b[0].endsWith(QStringLiteral("00000000103700,50NNS"))) << b[0].toStdString();
    EXPECT_EQ(ultima(), QStringLiteral("Arquivo Gerado na Pasta ") + nome);

    // FELQUIRO: the key asked for, then its payer's bills left out
    shell::Config().NomeFantasia = QStringLiteral("FELQUIRO");
    // The installation data are read through this shared broker, so it is pointed at the test's
    // server, and what was read before is dropped to force a new reading.
    shell::dmConexao().ConnectionBroker_Acesso->setConnection(&f->socket(remote::identity::Acesso));
    shell::esqueceDadosDaInstalacao();
    auto semChave = tela<TForm_ItauCITNET>();
    semChave->Gerar->click();
    EXPECT_EQ(ultima(), exports::instalacao::faltaDadoDaInstalacao(exports::instalacao::chave::PagadoresForaDoCitnet));
    // The payer is taken from a bill known to be in the first file, so leaving that payer out must
    // change the result.
    const QString pagador = db->scalar(QStringLiteral("Select CnpjResponsavelPeloFrete from CONHECIMENTO where FilialLancamento='01' and "
                                                      "Controle='000000007602'")).toString();
    // The key is stored in capitals, and the value is a list parted by semicolons. The payer
    // stands second, so a reading that stopped at the first entry would leave the bill in the
    // file.
    db->exec(QStringLiteral("Insert into DadoDaInstalacao (Chave, Valor) values (:C, :V)"),
             {data::Param{QStringLiteral("C"), QString::fromLatin1(exports::instalacao::chave::PagadoresForaDoCitnet).toUpper()},
              data::Param{QStringLiteral("V"), QStringLiteral("11.111.111/0001-91;") + pagador}});
    // Dropped again, so that the next screen finds the row just inserted and not the earlier
    // reading without it.
    shell::esqueceDadosDaInstalacao();
    // The same branch, status, service and period as the first file, narrowed to this payer: the
    // number of lines that must disappear.
    const int doPagador = db->scalar(QStringLiteral("Select Count(*) from CONHECIMENTO where FilialLancamento='01' and CnpjResponsavelPeloFrete=:P "
                                                    "and SituacaoDaImpressaoDoCtrc='DOCUMENTO IMPRESSO' and Servico='01' and DataDeEmissao>=:I "
                                                    "and DataDeEmissao<=:F"),
                                     {data::Param{QStringLiteral("P"), pagador},
                                      data::Param{QStringLiteral("I"), QDateTime(dia, QTime(0, 0)), data::FieldType::DateTime},
                                      data::Param{QStringLiteral("F"), QDateTime(dia, QTime(23, 59, 59)), data::FieldType::DateTime}})
                              .toInt();
    // With no bill of this payer the comparison of sizes below would hold even if nothing were
    // left out.
    ASSERT_GT(doPagador, 0);
    auto felquiro = tela<TForm_ItauCITNET>();
    felquiro->Gerar->click();
    const QStringList lx = exports::teste::linhasDoArquivo(felquiro->caminho("Edit_Arquivo"));
    ASSERT_FALSE(lx.isEmpty()) << ultima().toStdString();
    // The percentage stays at 0 on this form, which does not matter: bills are still written at 0
    // percent, and only their count and numbers are compared.
    EXPECT_EQ(lx.size(), l.size() - doPagador);
    EXPECT_TRUE(lx.filter(QStringLiteral("UC00007602")).isEmpty());
}

}  // namespace
