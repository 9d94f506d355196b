// The two romaneio screens against the in-process server on the demo database: the searches
// of the "Consulta" tab (one day, an end before the start), the bill searches (a short bar
// code), a trip romaneio that takes a bill off another, the route check, and a load romaneio
// built by CT-e number whose trip the server generates; the trip romaneios (by hand or by group)
// close when the branch has no series.
#include "manifests/GeracaoDeRomaneioPorGrupo.h"
#include "manifests/RomaneioDeEntrega.h"
#include "manifests/RomaneioDeViagem.h"
#include "manifests/tests/SessaoDasTelas.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <functional>
#include <tuple>
#include <gtest/gtest.h>

using namespace cv;
using data::ClientDataSet;

namespace {

// Lays a number out in twelve digits, as the bills store it: 1 becomes "000000000001".
QString controleDaTela(int n) { return QStringLiteral("%1").arg(n, 12, 10, QLatin1Char('0')); }

// Adds five bills awaiting shipment at branch 01, a vehicle with its driver and two clients to the
// shared screen session. The screens are held by weak pointers because a romaneio screen may close
// by itself.
class TelasDeRomaneio : public manifests::test::SessaoDasTelas {
protected:
    void SetUp() override
    {
        abreSessao(QDateTime(QDate(2026, 6, 15), QTime(9, 30)));
        shell::TConfig &cfg = shell::Config();
        cfg.NomeFantasia = QStringLiteral("DEMONSTRACAO");
        c->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
        c->exec(QStringLiteral("INSERT INTO Cliente (Cnpj, RazaoSocial) VALUES ('20.000.000/0001-02', 'DESTINO LTDA')"));
        c->exec(QStringLiteral("INSERT INTO Cliente (Cnpj, RazaoSocial) VALUES ('30.000.000/0001-03', 'REMETENTE SA')"));
        // The vehicle points to this driver by the same number, which is how typing the plate
        // brings up his name and how the generated trip gets its driver.
        c->exec(QStringLiteral("INSERT INTO MotoristaProprietario (CnpjCpf, Nome) VALUES ('404.505.606-07', 'PEDRO MOTORISTA')"));
        c->exec(QStringLiteral("INSERT INTO Veiculo (Placa, Motorista, Proprietario) VALUES ('ROM-2026', '404.505.606-07', "
                               "'404.505.606-07')"));
        // bills 1 and 2 for 02, 3 for 03 through nowhere, 4 off route ("FR"), 5 with a short control
        const std::pair<QString, const char *> contas[] = {
            {controleDaTela(1), "02"}, {controleDaTela(2), "02"}, {controleDaTela(3), "03"}, {controleDaTela(4), "FR"}, {"12345", "02"}};
        // Everything that tells the bills apart comes from n: number 700+n, weight 10.25*n and the
        // end of the DACTE key. Bill 2 is thus "00000702" and weighs 20.50. Cubed weight 1.5 and
        // freight 100 are the same for all, which keeps the totals easy to follow.
        int n = 0;
        for (const auto &[controle, destino] : contas) {
            ++n;
            c->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                   "SerieDoConhecimento, Conhecimento, CnpjRemetente, CnpjDestinatario, Peso, PesoCubado, ValorDaNota, "
                                   "FreteTotal, Volumes, DataDeEmissao, DACTE) VALUES ('01', :C, '01', '01', :D, 'UNI', :N, "
                                   "'30.000.000/0001-03', '20.000.000/0001-02', :P, 1.5, 1000, 100, 2, :E, :K)"),
                    {data::Param{QStringLiteral("C"), controle}, data::Param{QStringLiteral("D"), QLatin1String(destino)},
                     data::Param{QStringLiteral("N"), QStringLiteral("%1").arg(700 + n, 8, 10, QLatin1Char('0'))},
                     data::Param{QStringLiteral("P"), 10.25 * n, data::FieldType::Float},
                     data::Param{QStringLiteral("E"), QDateTime(QDate(2026, 6, 14), QTime(0, 0)), data::FieldType::DateTime},
                     data::Param{QStringLiteral("K"), QStringLiteral("352606%1").arg(n, 38, 10, QLatin1Char('0'))}});
            // The bill waits at branch 01 with no romaneio number; the tests read Numero here to
            // see which romaneio holds it.
            c->exec(QStringLiteral("INSERT INTO ConhecimentoAEmbarcar (FilialAtual, FilialLancamento, Controle, FilialOrigem, "
                                   "FilialDestino, Situacao) VALUES ('01', '01', :C, '01', :D, 'AGUARDANDO EMBARQUE')"),
                    {data::Param{QStringLiteral("C"), controle}, data::Param{QStringLiteral("D"), QLatin1String(destino)}});
        }
    }
    void TearDown() override
    {
        // The screens go before the session they work on is closed. A screen already destroyed
        // leaves its pointer null, and deleting null does nothing.
        delete viagem.data();
        delete carga.data();
        fechaSessao();
    }

    // Opens a new romaneio on either kind of screen and fills destination and plate straight into
    // the dataset, so no field's exit code runs; a test that needs it calls it. Nothing is stored
    // until the caller confirms or generates the trip.
    void novoRomaneio(manifests::BaseDoRomaneio *t, const char *destino = "02")
    {
        t->novo();
        ClientDataSet *ds = t->ClientDataSet_Romaneio;
        ds->fieldByName(QStringLiteral("FilialDestino"))->setValue(QLatin1String(destino));
        ds->fieldByName(QStringLiteral("Placa"))->setValue(QStringLiteral("ROM-2026"));
    }
    // For the trip screen only, where access mode 2 is the search by control. The number is typed
    // without zeros, so the screen has to find "000000000001" from "1".
    void porControle(int n)
    {
        viagem->ComboBox_Acesso->setCurrentIndex(2);
        viagem->Edit_Controle->setText(QString::number(n));
        viagem->PesquisaControle();
    }
    QStringList mensagens() const
    {
        QStringList out;
        for (const auto &m : sink.messages)
            out << m.text;
        return out;
    }

    QPointer<manifests::TForm_RomaneioDeViagem> viagem;
    QPointer<manifests::TForm_RomaneioDeEntrega> carga;
};

// The period runs by whole calendar days: the end date counts up to its last minute, and the next
// midnight is already outside.
TEST_F(TelasDeRomaneio, periodSearchesTakeWholeDaysAndRefuseAReversedPeriod)
{
    // The times sit on the edges of 15/06: one minute before it, its first instant, its evening,
    // and the first instant of the next day. Only the second and third belong to it.
    const std::pair<const char *, QDateTime> romaneios[] = {{"00000001", QDateTime(QDate(2026, 6, 14), QTime(23, 59))},
                                                            {"00000002", QDateTime(QDate(2026, 6, 15), QTime(0, 0))},
                                                            {"00000003", QDateTime(QDate(2026, 6, 15), QTime(18, 30))},
                                                            {"00000004", QDateTime(QDate(2026, 6, 16), QTime(0, 0))}};
    for (const auto &[numero, data] : romaneios)
        c->exec(QStringLiteral("INSERT INTO Romaneio (Filial, Serie, Romaneio, FilialDestino, Placa, Data, SituacaoDoRomaneio) "
                               "VALUES ('01', 'ROM', :R, '02', 'ROM-2026', :D, 'ABERTO')"),
                {data::Param{QStringLiteral("R"), QLatin1String(numero)}, data::Param{QStringLiteral("D"), data, data::FieldType::DateTime}});
    viagem = new manifests::TForm_RomaneioDeViagem;
    // The rows above were inserted under "ROM", so the search can only find them if the screen
    // works with that same series.
    EXPECT_EQ(viagem->serie(), "ROM");
    viagem->abre();
    // Mode 1 searches by period; the box and the mode are set to the same value.
    viagem->ComboBox_Pesquisa->setCurrentIndex(1);
    viagem->ModoDePesquisa(1);
    viagem->DateEdit_Inicio->setDate(QDate(2026, 6, 15));
    viagem->DateEdit_Fim->setDate(QDate(2026, 6, 15));
    viagem->BitBtn_Pesquisar->click();
    QStringList achados;
    ClientDataSet *ds = viagem->ClientDataSet_Romaneio;
    for (ds->first(); !ds->eof(); ds->next())
        achados << ds->fieldByName(QStringLiteral("Romaneio"))->asString().trimmed();
    // Sorted because the order in which the rows arrive is not what is being tested.
    achados.sort();
    EXPECT_EQ(achados, QStringList({"00000002", "00000003"}));
    EXPECT_TRUE(mensagens().isEmpty());

    viagem->DateEdit_Inicio->setDate(QDate(2026, 6, 16));
    viagem->DateEdit_Fim->setDate(QDate(2026, 6, 14));
    viagem->BitBtn_Pesquisar->click();
    // The two rows of the earlier search must be gone as well: a search that finds nothing empties
    // the list.
    EXPECT_EQ(ds->recordCount(), 0);
    EXPECT_EQ(mensagens(), QStringList{QString::fromUtf8("Não há Romaneios neste período")});

    // the number typed is laid in eight digits and found
    viagem->ComboBox_Pesquisa->setCurrentIndex(0);
    viagem->ModoDePesquisa(0);
    // Romaneio 4 is dated 16/06 and the date fields still hold the reversed period, so finding it
    // shows that the search by number ignores the dates.
    viagem->Edit_Romaneio->setText(QStringLiteral("4"));
    viagem->NumeroExit();
    EXPECT_EQ(viagem->Edit_Romaneio->text(), "00000004");
    ASSERT_EQ(ds->recordCount(), 1);
}

// Follows bill 1 from the first romaneio to the second, checking at each step what is only on the
// screen and what is already stored.
TEST_F(TelasDeRomaneio, aTripRomaneioTakesABillOffAnotherAndKeepsToItsRoute)
{
    viagem = new manifests::TForm_RomaneioDeViagem;
    viagem->abre();
    novoRomaneio(viagem);
    // Called by hand, as the plate was written to the dataset and no field lost the focus.
    viagem->PlacaExit();
    EXPECT_EQ(viagem->Label_Motorista->text(), "PEDRO MOTORISTA");
    porControle(1);
    // A bill that is accepted clears the field for the next one.
    EXPECT_TRUE(viagem->Edit_Controle->text().isEmpty());
    viagem->confirmar();
    // The number is known only after confirming; the same number is then marked on the waiting
    // bill.
    EXPECT_EQ(viagem->ClientDataSet_Romaneio->fieldByName(QStringLiteral("Romaneio"))->asString(), "00000001");
    EXPECT_EQ(texto(QStringLiteral("SELECT Numero FROM ConhecimentoAEmbarcar WHERE Controle='000000000001'")), "00000001");

    novoRomaneio(viagem);
    // The answer is queued first, because the question comes up inside the search and is answered
    // before porControle() returns.
    sink.answerYes();
    porControle(1);
    // Exactly one message so far, so the whole first romaneio went through without a word.
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_EQ(sink.messages[0].text,
              QString::fromUtf8("Esta Nota está no Romaneio número: 01 00000001 ROM\rDeseja coloca-lo neste Romaneio ? "));
    // until it is saved the bill is still on the first
    EXPECT_EQ(texto(QStringLiteral("SELECT Romaneio FROM RomaneioMovimento WHERE Controle='000000000001'")), "00000001");
    // off the route: refused; "FR": taken
    porControle(3);
    // Bill 3 goes to 03 while this romaneio goes to 02.
    EXPECT_EQ(sink.messages.last().text, "Nota fora da Rota, verifique...");
    porControle(4);
    ClientDataSet *linhas = viagem->Movimento();
    ASSERT_NE(linhas, nullptr);
    // Bills 1 and 4; the refused bill 3 left no row behind.
    EXPECT_EQ(linhas->recordCount(), 2);
    // the row shows the bill read from its tables; the totals add what is shown
    EXPECT_EQ(linhas->fieldByName(QStringLiteral("DestinatarioAtual"))->asString().trimmed(), "DESTINO LTDA");
    EXPECT_EQ(viagem->Label_Quantidade->text(), "2");
    EXPECT_EQ(viagem->Label_Peso->text(), "51,250");   // 10.25 + 41.00
    viagem->confirmar();
    // Confirming moves the bill: its row leaves romaneio 1 and is stored in 2, and the waiting
    // bill's mark changes with it, so a bill is never in both.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM RomaneioMovimento WHERE Romaneio='00000001'")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM RomaneioMovimento WHERE Romaneio='00000002'")), 2);
    EXPECT_EQ(texto(QStringLiteral("SELECT Numero FROM ConhecimentoAEmbarcar WHERE Controle='000000000001'")), "00000002");
    // the trip romaneio stores the key alone
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM RomaneioMovimento WHERE Peso IS NOT NULL OR Destinatario IS NOT NULL")), 0);
}

// An invoice number alone may belong to different issuers, so the search has three outcomes:
// nothing found, one bill added at once, or the issuer's Cnpj asked for and the search repeated
// with it.
TEST_F(TelasDeRomaneio, theInvoiceSearchAsksForTheIssuerWhenSeveralBillsCarryTheNumber)
{
    // Bills 1 and 2 carry the same number 5001 from different issuers; 5002 belongs to bill 4
    // alone, whose destination "FR" fits any route here.
    const std::tuple<int, const char *, const char *> notas[] = {
        {1, "5001", "11.111.111/0001-11"}, {2, "5001", "22.222.222/0001-22"}, {4, "5002", "11.111.111/0001-11"}};
    for (const auto &[controle, nota, cnpj] : notas)
        c->exec(QStringLiteral("INSERT INTO ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico) "
                               "VALUES ('01', :C, :J, :N, '1', '01')"),
                {data::Param{QStringLiteral("C"), controleDaTela(controle)}, data::Param{QStringLiteral("J"), QLatin1String(cnpj)},
                 data::Param{QStringLiteral("N"), QLatin1String(nota)}});
    viagem = new manifests::TForm_RomaneioDeViagem;
    viagem->abre();
    novoRomaneio(viagem);
    viagem->ComboBox_Acesso->setCurrentIndex(1);
    // Goes through the button, so the test takes the same path as the user.
    const auto procura = [&](const char *nota) {
        viagem->Edit_NotaFiscal->setText(QLatin1String(nota));
        viagem->BitBtn_PesquisarNota->click();
    };
    procura("9999");
    EXPECT_EQ(mensagens(), QStringList{QString::fromUtf8("Nota Fiscal não Encontrada")});
    // one bill: added at once, the number cleared
    procura("5002");
    EXPECT_EQ(viagem->Movimento()->recordCount(), 1);
    EXPECT_TRUE(viagem->Edit_NotaFiscal->text().isEmpty());
    // two: the issuer is asked for
    procura("5001");
    // isHidden() reads the widget's own state, so the check does not depend on the window being on
    // screen.
    ASSERT_FALSE(viagem->MaskEdit_Cnpj->isHidden());
    // Still only bill 4: neither of the two candidates is added while the issuer is unknown.
    EXPECT_EQ(viagem->Movimento()->recordCount(), 1);
    viagem->MaskEdit_Cnpj->setValue(QStringLiteral("33.333.333/0001-33"));
    viagem->BitBtn_PesquisarNota->click();
    EXPECT_EQ(mensagens().last(), QString::fromUtf8("Nota Fiscal não Encontrada para o Cnpj 33.333.333/0001-33"));
    // Only the Cnpj changes here. The failed try kept both the invoice number and the Cnpj field,
    // so the user can correct the issuer alone.
    viagem->MaskEdit_Cnpj->setValue(QStringLiteral("22.222.222/0001-22"));
    viagem->BitBtn_PesquisarNota->click();
    EXPECT_TRUE(viagem->MaskEdit_Cnpj->isHidden());
    ASSERT_EQ(viagem->Movimento()->recordCount(), 2);
    // The row count alone could not tell which of the two bills was added; the second issuer's is
    // bill 2.
    EXPECT_TRUE(viagem->contem(QStringLiteral("01"), controleDaTela(2)));
    EXPECT_FALSE(viagem->contem(QStringLiteral("01"), controleDaTela(1)));
    viagem->confirmar();
    EXPECT_EQ(texto(QStringLiteral("SELECT Numero FROM ConhecimentoAEmbarcar WHERE Controle=%1").arg(QStringLiteral("'000000000002'"))),
              "00000001");

    // Delete in the rows' grid, confirmed: the row leaves the stored romaneio at once, its mark too
    viagem->DBGrid_Movimento->setFocus();
    ClientDataSet *linhas = viagem->Movimento();
    // Deleting acts on the current row, so the dataset is first placed on bill 2; otherwise bill 4
    // could be the one removed.
    for (linhas->first(); !linhas->eof(); linhas->next())
        if (linhas->fieldByName(QStringLiteral("Controle"))->asString().trimmed() == controleDaTela(2))
            break;
    // sendEvent() delivers the key at once and the confirmation is asked during that call, so the
    // answer must be waiting already.
    sink.answerYes();
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(viagem->DBGrid_Movimento, &del);
    EXPECT_EQ(sink.messages.last().text, QString::fromUtf8("Confirma a exclusão desta nota ?"));
    // Read from the server without a confirmar() in between: only bill 4 is left.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM RomaneioMovimento")), 1);
    // COALESCE makes a null mark and an empty one read the same.
    EXPECT_EQ(texto(QStringLiteral("SELECT COALESCE(Numero, '') FROM ConhecimentoAEmbarcar WHERE Controle='000000000002'")), "");
    EXPECT_EQ(viagem->Label_Quantidade->text(), "1");
}

// Runs the same bar code through both kinds of screen: the load romaneio goes by branch and
// control, while the trip romaneio also compares the destination.
TEST_F(TelasDeRomaneio, billSearchesByBarCodeUseWhatTheCodeHas)
{
    carga = new manifests::TForm_RomaneioDeEntrega;
    carga->abre();
    novoRomaneio(carga);
    // The access modes are numbered differently on each screen: the bar code is 1 here and 3 on
    // the trip screen.
    carga->ComboBox_Acesso->setCurrentIndex(1);
    // seven characters: branch "01", control "12345"
    carga->Edit_CodigoDeBarras->setText(QStringLiteral("0112345"));
    carga->PesquisaCodigoDeBarras();
    // Bill 5 is stored with the control "12345", not laid out in twelve digits, so the rest of the
    // code must be compared as it stands.
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(u'|').toStdString();
    ASSERT_EQ(carga->Movimento()->recordCount(), 1);
    // a code of another branch finds nothing
    carga->Edit_CodigoDeBarras->setText(QStringLiteral("0212345"));
    carga->PesquisaCodigoDeBarras();
    EXPECT_EQ(mensagens(), QStringList{QString::fromUtf8("Conhecimento não Cadastrado!")});
    // the DACTE panel searches by the key typed there
    carga->ComboBox_Acesso->setCurrentIndex(2);
    // Built like the key of bill 2 in SetUp: "352606" and the number in 38 digits, 44 characters
    // in all.
    carga->Edit_Dacte->setText(QStringLiteral("352606%1").arg(2, 38, 10, QLatin1Char('0')));
    carga->PesquisaDacte();
    // Bill 5 from the bar code and bill 2 from the key.
    EXPECT_EQ(carga->Movimento()->recordCount(), 2);

    // the trip romaneio's bar code needs the romaneio's destination too
    viagem = new manifests::TForm_RomaneioDeViagem;
    viagem->abre();
    // Bill 5 goes to 02. With 03 as destination, the code that the load screen accepted above must
    // find nothing.
    novoRomaneio(viagem, "03");
    viagem->ComboBox_Acesso->setCurrentIndex(3);
    viagem->Edit_CodigoDeBarras->setText(QStringLiteral("0112345"));
    viagem->PesquisaCodigoDeBarras();
    EXPECT_EQ(mensagens().last(), QString::fromUtf8("Controle não encontrado"));
}

// Covers the whole life of a load romaneio: bills added by number, the trip generated from it, a
// second generation refused, and a new romaneio dropped unsaved.
TEST_F(TelasDeRomaneio, aLoadRomaneioByCTeNumberGeneratesItsTrip)
{
    carga = new manifests::TForm_RomaneioDeEntrega;
    carga->abre();
    novoRomaneio(carga);
    // the checks come in the screen's order
    carga->Edit_Serie->clear();
    carga->PesquisaCTe();
    EXPECT_EQ(mensagens().last(), QString::fromUtf8("Informe a Série do Conhecimento"));
    carga->Edit_Serie->setText(QStringLiteral("UNI"));
    // The bills hold "00000701" and "00000702", so the screen must complete the shorter numbers;
    // each field left empty shows that the bill was taken.
    for (int n : {701, 702}) {
        carga->Edit_Numero->setText(QString::number(n));
        carga->PesquisaCTe();
        EXPECT_TRUE(carga->Edit_Numero->text().isEmpty());
    }
    ClientDataSet *linhas = carga->Movimento();
    ASSERT_EQ(linhas->recordCount(), 2);
    EXPECT_EQ(linhas->fieldByName(QStringLiteral("Remetente"))->asString().trimmed(), "REMETENTE SA");
    // Two bills of 1.5 cubed weight and 100 freight each, shown with three and two decimals.
    EXPECT_EQ(carga->Label_PesoCubado->text(), "3,000");
    EXPECT_EQ(carga->Label_Frete->text(), "200,00");
    // the same bill again
    carga->Edit_Numero->setText(QStringLiteral("702"));
    carga->PesquisaCTe();
    EXPECT_EQ(mensagens().last(), QString::fromUtf8("Este Conhecimento já está neste Romaneio"));

    // "Gerar Viagem" saves the romaneio first; success is silent
    const int antes = int(sink.messages.size());
    // Generating asks for confirmation before it returns, so the answer is given in advance.
    sink.answerYes();
    EXPECT_TRUE(carga->GerarViagem());
    EXPECT_EQ(sink.messages.size(), antes + 1);   // the question only
    // Unlike the trip romaneio, which stores only the key, the load romaneio stores the bill's
    // figures with each row; the weight shows it. Rows found here also prove that the romaneio was
    // saved, as confirmar() was never called.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM RomaneioMovimento WHERE Serie='ROMCARGA' AND Peso > 0")), 2);
    // The trip takes its plate from the romaneio and its driver from the vehicle's record.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM Viagem WHERE Placa='ROM-2026' AND Situacao='AGUARDANDO LIBERACAO' AND "
                                   "Motorista='404.505.606-07'")),
              1);
    // Both bills are also placed on a manifest, in the series "VIA" and not in the romaneio's own.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ViagemManifestoConhecimento WHERE Serie='VIA'")), 2);
    // The waiting bills changed from "AGUARDANDO EMBARQUE"; this state is what tells them from
    // bills still free to load.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoAEmbarcar WHERE Situacao='EM VIAGEM'")), 2);

    // a second generation is refused with the server's message
    sink.answerYes();
    EXPECT_FALSE(carga->GerarViagem());
    EXPECT_TRUE(mensagens().last().startsWith(QString::fromUtf8("Os Conhecimentos deste Romaneio já estão em Viagem")))
        << mensagens().last().toStdString();
    // The refused attempt must leave no second trip behind.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM Viagem")), 1);

    // F7 drops a new romaneio with its rows; nothing reaches the server
    novoRomaneio(carga);
    carga->Edit_Numero->setText(QStringLiteral("703"));
    carga->PesquisaCTe();
    // Bill 3 goes to 03 and this romaneio to 02, yet it is accepted: the route check of the trip
    // screen does not apply to a load.
    ASSERT_EQ(carga->Movimento()->recordCount(), 1);
    carga->cancelar();
    // No pending change may remain, or the next save would send the dropped romaneio.
    EXPECT_EQ(carga->ClientDataSet_Romaneio->changeCount(), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM Romaneio")), 1);
    // Bills 1 and 2 keep their marks but are "EM VIAGEM"; any other marked bill would be bill 3,
    // left tied to a romaneio that was never stored.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoAEmbarcar WHERE Numero IS NOT NULL AND Situacao<>'EM VIAGEM'")), 0);
}

TEST_F(TelasDeRomaneio, theTripRomaneioClosesWithoutTheBranchsSeries)
{
    // The series is looked up per branch and kind of form, so it has to be removed before the
    // screen is built.
    c->exec(QStringLiteral("DELETE FROM FormularioSerieFilial WHERE TipoDeFormulario='ROMANEIO DE VIAGEM'"));
    viagem = new manifests::TForm_RomaneioDeViagem;
    // The message is already there after construction, before the screen is shown.
    EXPECT_EQ(mensagens(), QStringList{QString::fromUtf8("Serie de Romaneio não cadastrado para esta Filial")});
    viagem->show();
    QApplication::processEvents();
    // The closing may need the event loop, so pending events are run twice before looking.
    QApplication::processEvents();
    // A closed screen may be hidden or already destroyed; the null test comes first so that a
    // destroyed one is not touched.
    EXPECT_TRUE(viagem.isNull() || !viagem->isVisible());
}

// The romaneio by group is a trip romaneio: it closes too, while the load romaneio, which has
// its own series, stays open.
TEST_F(TelasDeRomaneio, theSeriesDecidesForEachRomaneioScreen)
{
    c->exec(QStringLiteral("DELETE FROM FormularioSerieFilial WHERE TipoDeFormulario='ROMANEIO DE VIAGEM'"));
    // Each entry builds its screen only when its turn comes, since construction is what checks the
    // series. The flag says whether the screen should stay open.
    const std::pair<std::function<manifests::BaseDoRomaneio *()>, bool> telas[] = {
        {[] { return new manifests::TForm_GeracaoDeRomaneioPorGrupo; }, false},
        {[] { return new manifests::TForm_RomaneioDeEntrega; }, true},
    };
    for (const auto &[nova, ficaAberta] : telas) {
        // Cleared for each screen, so the message of the first is not counted against the second.
        sink.messages.clear();
        QPointer<manifests::BaseDoRomaneio> t = nova();
        // Taken while the screen surely exists; after the events below the pointer may be null and
        // the failure text still needs the name.
        const std::string nome = t->objectName().toStdString();
        // Silence and staying open must go together: a message for the screen that closes, none
        // for the one that stays.
        EXPECT_EQ(mensagens().isEmpty(), ficaAberta) << nome << ": " << mensagens().join(u'|').toStdString();
        t->show();
        QApplication::processEvents();
        QApplication::processEvents();
        EXPECT_EQ(!t.isNull() && t->isVisible(), ficaAberta) << nome;
        // The screen that stays open has no other owner here; for one already destroyed the
        // pointer is null and this does nothing.
        delete t.data();
    }
}

} // namespace
