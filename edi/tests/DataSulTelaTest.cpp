// The DataSul exchange on a fresh demo, on SQLite and on PostgreSQL: the clerk opens the import
// from its menu row, imports the demo's remittance, is stopped at the misspelt city, corrects it,
// releases and generates the bill; once the bill is printed the export writes the period's file.
#include "appserver/db/Database.h"
#include "edi/import/AmostrasEdi.h"
#include "edi/import/TelasEdi.h"
#include "edi/partners/TelasDataSul.h"
#include "platform/data/ClientDataSet.h"
#include "platform/os/InstallFolder.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/Despacho.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace cv;

namespace {

// The shipper of both tests: its number is typed into the export screen and passed to the return's
// reads with this punctuation, while the written header carries it as bare digits, 77889900000166.
const QString kRemetenteDaDemo = QStringLiteral("77.889.900/0001-66");
const QString kLojaDaAmostra = QStringLiteral("93.300.111/0001-02");

// Fixture shared by the two tests: one drives the import and export screens the way the clerk
// does, the other inserts rows itself and calls the reading function behind the export. Both reach
// the database through db, and the screens reach the same server through the Edi broker. What the
// screens say to the clerk lands in sink, so a test clears it before an action and then compares
// the whole list, which also catches an extra message.
class TelasDataSul : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        // The server is built on the options of banco, and db is its connection, so the SQL a test
        // runs directly and the work done by the screens meet in one database.
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        // The clock stands still because the expectations repeat this instant in several forms:
        // the batch key 15/12/2026 09:30:00, the 151220260930 in the header record and the
        // 1512_0930 in the proposed file name. Changing it means changing all three, and the
        // export periods too.
        f->setClock(QDateTime(QDate(2026, 12, 15), QTime(9, 30)));
        shell::Config().Login = QStringLiteral("MASTER");
        shell::Config().Nivel = QStringLiteral("9");
        shell::Config().Filial = QStringLiteral("01");
        // NomeFantasia comes back in the proposed file name, while CnpjEmpresa and RazaoSocial
        // below come back in the header record, so these values are part of the expected output.
        shell::Config().NomeFantasia = QStringLiteral("DEMONSTRACAO");
        shell::Config().CnpjEmpresa = QStringLiteral("11.222.333/0001-81");
        shell::Config().RazaoSocial = QStringLiteral("TRANSPORTES DEMONSTRACAO LTDA");
        // Bound before any screen is opened, since the datasets of the EDI screens read and write
        // through this broker.
        shell::dmConexao().ConnectionBroker_Edi->setConnection(&f->socket(remote::identity::Edi));
        edi::registraTelasEdi();
    }
    void TearDown() override
    {
        shell::Config().NomeFantasia.clear();
        // The connection handle is let go before the server it came from is destroyed.
        db = {};
        f.reset();
    }
    // Opens a screen by the route of the menu: the form name is read from the Menu row of that id,
    // compared with the expected one and handed to the dispatcher. The result is null when nothing
    // opens or when the screen is of another type, so callers assert on it before use. The check
    // on the name is an EXPECT because a fatal assertion cannot stand in a function that returns a
    // value.
    template <class Tela> Tela *abre(shell::Despacho &despacho, const char *id, const char *form)
    {
        shell::LinhaDoMenu linha;
        linha.Id = QLatin1String(id);
        linha.Form = db->scalar(QStringLiteral("SELECT Form FROM Menu WHERE Id = :Id"), {data::Param{QStringLiteral("Id"), linha.Id}})
                         .toString()
                         .trimmed();
        EXPECT_EQ(linha.Form, QLatin1String(form));
        auto *tela = qobject_cast<Tela *>(despacho.despacha(linha));
        if (tela)
            tela->setAttribute(Qt::WA_DeleteOnClose, false);
        return tela;
    }
    // Trimmed, so that blanks padding a stored value do not decide a comparison.
    QString campo(data::ClientDataSet *ds, const char *nome) { return ds->fieldByName(QLatin1String(nome))->asString().trimmed(); }
    QString mensagens() const { return sink.texts().join(u'\n'); }

    // Members are destroyed in reverse order, so home and banco must stay declared ahead of f and
    // db, which are built on them in SetUp.
    test::TemporaryHome home;
    test::BancoDoTeste banco{"cvdstela_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    ui::RecordingMessageSink sink;
};

}  // namespace

TEST_F(TelasDataSul, theDemoRemittanceIsCorrectedReleasedGeneratedAndItsReturnWritten)
{
    QMdiArea area;
    area.resize(1366, 700);
    area.show();
    // The lambda measures the viewport when it is called, not here, and it captures area by
    // reference, so area has to outlive the dispatcher.
    shell::Despacho despacho(&area, [&] { return area.viewport()->rect(); }, shell::Config());
    auto *tela = abre<edi::TForm_RecepcaoEdiKelbuto>(despacho, "2700", "Form_RecepcaoEdiKelbuto");
    ASSERT_NE(tela, nullptr) << mensagens().toStdString();
    EXPECT_EQ(tela->windowTitle(), QString::fromUtf8("Importação EDI - DataSul"));
    EXPECT_EQ(tela->PageControl->currentIndex(), 0);

    // "Executar" waits for a name; the demo's sample in the installation's EDI folder
    EXPECT_FALSE(tela->Button_Executar->isEnabled());
    const QDir pasta(os::installSubFolder(QStringLiteral("EDI")));
    const QString amostra = pasta.filePath(QStringLiteral("REMESSA_DATASUL_ALGODAO.TXT"));
    ASSERT_TRUE(QFile::exists(amostra)) << "the demo's remittance";
    // Any name enables the button; whether the file exists is looked at only on the click, which
    // answers with a message and imports nothing.
    tela->Edit_Arquivo->setText(amostra + QStringLiteral(".NAO"));
    ASSERT_TRUE(tela->Button_Executar->isEnabled());
    tela->Button_Executar->click();
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Arquivo não Localizado...")});
    sink.clear();
    tela->Edit_Arquivo->setText(amostra);
    tela->Button_Executar->click();
    EXPECT_TRUE(sink.texts().isEmpty()) << mensagens().toStdString();
    // A successful import empties the name and is otherwise silent, so the empty field together
    // with the empty sink is the sign that it worked.
    EXPECT_TRUE(tela->Edit_Arquivo->text().isEmpty());
    ASSERT_EQ(tela->ClientDataSet_Lote->recordCount(), 1);
    const QString chave = tela->chaveAtual();
    EXPECT_EQ(chave, QStringLiteral("15/12/2026 09:30:00"));
    EXPECT_EQ(tela->ClientDataSet_Linhas->recordCount(), 3);
    EXPECT_EQ(tela->ClientDataSet_Linhas->recNo(), 2) << "on the first recipient";
    // recNo counts from 1 and grid rows from 0, so record 2 is row 1.
    EXPECT_EQ(tela->DBGrid_Linhas->currentIndex().row(), 1) << "and the grid shows it";
    // The corrections dataset follows the current line, so it already stands on this recipient.
    EXPECT_EQ(campo(tela->ClientDataSet_Acerto, "Cnpj"), kLojaDaAmostra);

    // the misspelt city stops the release on its line, the corrections' page shown
    tela->Button_Liberar->click();
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("O Sistema Detectou uma Cidade-UF não cadastrada, \rvocÊ precisa Corriguir este Erro para Prosseguir...")});
    EXPECT_EQ(tela->PageControl->currentIndex(), 1);
    // The refused release also moves the cursor to the offending line, so the correction below
    // needs no search.
    EXPECT_EQ(campo(tela->ClientDataSet_Linhas, "SequenciaLinha"), QStringLiteral("00002"));
    EXPECT_EQ(campo(tela->ClientDataSet_Acerto, "Cidade"), QStringLiteral("SAO PAOLO"));
    // The same value read through the bound control, which shows that the page displays the record
    // and not just that the dataset holds it.
    EXPECT_EQ(tela->DBEdit_Cidade->text().trimmed(), QStringLiteral("SAO PAOLO"));

    // corrected and confirmed (F6): stored, then released
    sink.clear();
    // A dataset takes a new field value only in edit mode, so edit comes before setValue; the
    // change stays local until the confirm action is triggered.
    tela->ClientDataSet_Acerto->edit();
    tela->ClientDataSet_Acerto->fieldByName(QStringLiteral("Cidade"))->setValue(QStringLiteral("SAO PAULO"));
    tela->findChild<QAction *>(QStringLiteral("ToolButton_Confirmar"))->trigger();
    EXPECT_TRUE(sink.texts().isEmpty()) << mensagens().toStdString();
    // Read from the table itself, because the dataset would show the new city even if it had never
    // been stored.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT Cidade FROM EDIDATASULARQUIVOACERTO WHERE SequenciaLinha = '00002'")).toString().trimmed(),
              QStringLiteral("SAO PAULO"));
    tela->Button_Liberar->click();
    EXPECT_TRUE(sink.texts().isEmpty()) << mensagens().toStdString();
    EXPECT_EQ(campo(tela->ClientDataSet_Lote, "LoteLiberado"), QStringLiteral("SIM"));
    EXPECT_EQ(campo(tela->ClientDataSet_Linhas, "SequenciaLinha"), QStringLiteral("00002")) << "still on the corrected line";

    // one bill for the recipient's two invoices, awaiting print
    tela->PageControl->setCurrentIndex(2);
    tela->Button_Gerar->click();
    // The two invoices are counted differently: the first creates the bill, giving 1 generated,
    // and the second joins that bill, giving 1 added.
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Conhecimentos Gerados com Sucesso!")
                                        + QString::fromUtf8("\r1 conhecimento(s) gerado(s), 1 nota(s) fiscal(is) acrescentada(s) a conhecimentos do dia.")});
    EXPECT_EQ(campo(tela->ClientDataSet_Lote, "GeradoCtrc"), QStringLiteral("SIM"));
    // The first two columns are the bill's key, kept for the update further down that marks it as
    // printed.
    const data::DataPacket bill = db->query(QStringLiteral("SELECT FilialLancamento, Controle, Volumes, SituacaoDaImpressaoDoCtrc FROM CONHECIMENTO "
                                                           "WHERE CnpjDestinatario = :D"),
                                            {data::Param{QStringLiteral("D"), kLojaDaAmostra}});
    // Fatal on purpose: the lines below and the later update index row 0.
    ASSERT_EQ(bill.rows.size(), 1);
    EXPECT_EQ(bill.rows[0].value(2).toInt(), 20);
    EXPECT_EQ(bill.rows[0].value(3).toString().trimmed(), QStringLiteral("AGUARDANDO IMPRESSAO"));
    // a second press makes none; the generated batch is kept
    sink.clear();
    tela->Button_Gerar->click();
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Este Lote ") + QDir::toNativeSeparators(amostra).trimmed()
                                        + QString::fromUtf8("já foi Gerado os Conhecimentos")});
    sink.clear();
    // The sink is told to answer yes, so it is not a declined question that keeps the batch: the
    // table still holds its 1 row after the delete action.
    sink.answerYes();
    tela->findChild<QAction *>(QStringLiteral("ToolButton_Deletar"))->trigger();
    EXPECT_EQ(sink.texts().size(), 2) << mensagens().toStdString();
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM EDIDATASULARQUIVO")).toInt(), 1);
    tela->close();

    // printed, the bill goes back to the shipper in the period's file
    db->exec(QStringLiteral("UPDATE CONHECIMENTO SET SituacaoDaImpressaoDoCtrc = 'DOCUMENTO IMPRESSO', DataDeEmissao = :E "
                            "WHERE FilialLancamento = :F AND Controle = :C"),
             {data::Param{QStringLiteral("E"), QDateTime(QDate(2026, 12, 15), QTime(0, 0)), data::FieldType::DateTime},
              data::Param{QStringLiteral("F"), bill.rows[0].value(0).toString()},
              data::Param{QStringLiteral("C"), bill.rows[0].value(1).toString()}});
    auto *exporta = abre<edi::TForm_ExpotacaoEdiKelbuto>(despacho, "2701", "Form_ExpotacaoEdiKelbuto");
    ASSERT_NE(exporta, nullptr) << mensagens().toStdString();
    exporta->MostraRemetente(kRemetenteDaDemo);
    EXPECT_EQ(exporta->Edit_RazaoSocial->text(), QStringLiteral("CEM POR CENTO ALGODAO CONFECCOES LTDA"));
    QTemporaryDir destino;
    QString proposto;
    // Answers modal dialogs in place of the clerk for as long as it is in scope, so it has to
    // exist before the export button is clicked. A dialog that is not a file dialog is rejected.
    ui::ScopedModalRunner dialogo([&](QDialog &d) {
        auto *fd = qobject_cast<QFileDialog *>(&d);
        if (!fd)
            return int(QDialog::Rejected);
        // The proposal has to be read first, because selectFile replaces the selection.
        proposto = fd->selectedFiles().value(0);
        // Chosen without an extension, yet the file is expected below as RETORNO_ALGODAO.TXT.
        fd->selectFile(destino.filePath(QStringLiteral("RETORNO_ALGODAO")));
        return int(QDialog::Accepted);
    });
    // a period without printed bills writes nothing
    sink.clear();
    // The bill was dated 15/12/2026, so a period from the 16th to the 31st misses it by one day.
    exporta->DateEdit_Inicio->setDate(QDate(2026, 12, 16));
    exporta->DateEdit_Fim->setDate(QDate(2026, 12, 31));
    exporta->Button_Executar->click();
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Não Existe Movimento para o Período Informado...")});
    EXPECT_TRUE(QDir(destino.path()).isEmpty());

    sink.clear();
    // Start and end are the same day, which shows that both limits belong to the period.
    exporta->DateEdit_Inicio->setDate(QDate(2026, 12, 15));
    exporta->DateEdit_Fim->setDate(QDate(2026, 12, 15));
    exporta->Button_Executar->click();
    const QString caminho = QDir::toNativeSeparators(destino.filePath(QStringLiteral("RETORNO_ALGODAO.TXT")));
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Arquivo ") + caminho + QStringLiteral("Gerado com Sucesso...")});
    // Only the end is compared, since the proposal may carry a folder in front.
    EXPECT_TRUE(proposto.endsWith(QStringLiteral("Remessa_DEMONSTRACAO_1512_0930_HS"))) << proposto.toStdString();
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    // Splitting at the line feed leaves the carriage return on each record, hence the \r in the
    // expected texts. Five records that each end in CR LF give six pieces, the last one empty.
    const QList<QByteArray> linhas = arquivo.readAll().split('\n');
    ASSERT_EQ(linhas.size(), 6) << "header, the bill, its two invoices, the trailer, and nothing after its CR LF";
    EXPECT_TRUE(linhas[5].isEmpty());
    // Fixed-width fields: 14 characters of record type, date and time, 2 more, then each CNPJ as
    // 14 digits padded to 19, with the company name padded to 40 between them. The 29 letters and
    // blanks of this name therefore take 11 more blanks.
    EXPECT_EQ(linhas[0], QByteArray("01151220260930") + QByteArray("00") + QByteArray("11222333000181     ")
                             + QByteArray("TRANSPORTES DEMONSTRACAO LTDA").leftJustified(40, ' ') + QByteArray("77889900000166     \r"));
    EXPECT_TRUE(linhas[1].startsWith("021    ")) << linhas[1].toStdString();
    EXPECT_EQ(linhas[2], QByteArray("031    0009311         \r"));
    EXPECT_EQ(linhas[3], QByteArray("031    0009312         \r"));
    EXPECT_EQ(linhas[4], QByteArray("08000000004\r"));
    // The full listing is compared, so a leftover under any other name fails as well.
    EXPECT_EQ(QDir(destino.path()).entryList(QDir::Files), QStringList{QStringLiteral("RETORNO_ALGODAO.TXT")}) << "no temporary file left";
}

// The return's reads over the generic provider: the printed bill with its invoices, every
// instalment once (the instalments joined by the invoice's whole key: two series of one number
// no longer multiply each other) and an occurrence once per invoice of its bill.
TEST_F(TelasDataSul, theReturnReadsEachInstalmentOnceAndAnOccurrencePerInvoice)
{
    using data::Param;
    const QDateTime dia(QDate(2027, 3, 10), QTime(0, 0));
    // The order matters: later statements take these parameters by position, mid(0, 3) for branch,
    // number and shipper, mid(0, 2) for the bill's key alone, and ct[3] for the day.
    const data::Params ct{Param{QStringLiteral("F"), QStringLiteral("01")}, Param{QStringLiteral("C"), QStringLiteral("000000009390")},
                          Param{QStringLiteral("R"), kRemetenteDaDemo}, Param{QStringLiteral("D"), dia, data::FieldType::DateTime}};
    // The status has to be the printed one and the date has to fall on dia, as the return is read
    // for printed bills of a period.
    db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, FilialOrigem, FilialDestino, SerieDoConhecimento, Controle, Conhecimento, Servico, DataDeEmissao, CnpjRemetente, "
                            "FreteTotal, FreteBaseDeCalculo, FreteAliquotaIcms, FreteIcms, SituacaoDaImpressaoDoCtrc) VALUES (:F, :F, :F, 'UNI', :C, :C, "
                            "'01', :D, :R, 100, 100, 12, 12, 'DOCUMENTO IMPRESSO')"),
             ct);
    // Two invoices on one bill, so that the single occurrence inserted next must come back twice.
    for (const char *nf : {"00009391", "00009392"})
        db->exec(QStringLiteral("INSERT INTO ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico) "
                                "VALUES (:F, :C, :R, :N, 'UNI', '01')"),
                 ct.mid(0, 3) + data::Params{Param{QStringLiteral("N"), QLatin1String(nf)}});
    db->exec(QStringLiteral("INSERT INTO ConhecimentoOcorrencia (Filial, Lancamento, FilialLancamento, Controle, DataDaOcorrencia, "
                            "SerieDaOcorrencia, CodigoDaOcorrencia) VALUES ('01', '000000009390', :F, :C, :D, '001', '0000000001')"),
             {ct[0], ct[1], ct[3]});
    // one invoice number in two series, two instalments each; the first carries the bill
    for (const char *serie : {"A", "B"}) {
        // Also taken by position below: element 0 is the series and element 2 the day.
        const data::Params fatura{Param{QStringLiteral("S"), QLatin1String(serie)}, Param{QStringLiteral("R"), kRemetenteDaDemo},
                                  Param{QStringLiteral("D"), dia, data::FieldType::DateTime}};
        db->exec(QStringLiteral("INSERT INTO ContaReceber (Empresa, Fatura, SerieDaFatura, Cnpj, Emissao, ValorDaFatura, Desconto, "
                                "TaxaDeJurosAoDia, SituacaoImpressao, SituacaoDaFatura) VALUES ('01', '00009390', :S, :R, :D, 200, 0, 0, "
                                "'FATURA IMPRESSA', 'ABERTA')"),
                 fatura);
        // Two instalments in each of two series make 4 rows. Joined on company and number alone,
        // each of the 2 invoices would match all 4 and the read would return 8.
        for (const char *ordem : {"0000001", "0000002"})
            db->exec(QStringLiteral("INSERT INTO ContaReceberDuplicata (Empresa, Fatura, SerieDaFatura, Ordem, Vencimento) "
                                    "VALUES ('01', '00009390', :S, :O, :D)"),
                     {fatura[0], Param{QStringLiteral("O"), QLatin1String(ordem)}, fatura[2]});
    }
    // Only series A is tied to the bill, which is how the results below tell the two series apart.
    db->exec(QStringLiteral("INSERT INTO ContaReceberConhecimento (Empresa, Fatura, SerieDaFatura, FilialLancamento, Controle) "
                            "VALUES ('01', '00009390', 'A', :F, :C)"),
             ct.mid(0, 2));

    // Calls the reading function directly, without screen or file, for branch 01 and a period of
    // one day.
    const edi::datasul::RetornoDataSul r =
        edi::carregaRetornoDataSul(&f->broker(remote::identity::Edi), QStringLiteral("01"), kRemetenteDaDemo, dia.date(), dia.date());
    ASSERT_EQ(r.cts.size(), 1);
    EXPECT_EQ(r.cts[0].conhecimento, QStringLiteral("000000009390"));
    EXPECT_EQ(r.cts[0].notas, (QStringList{QStringLiteral("00009391"), QStringLiteral("00009392")}));
    ASSERT_EQ(r.parcelas.size(), 4) << "each instalment once";
    // The first two instalments are those of series A and name the bill; the third is of series B,
    // which has no bill, and still appears, with an empty list.
    EXPECT_EQ(r.parcelas[0].conhecimentos, QStringList{QStringLiteral("000000009390")});
    EXPECT_EQ(r.parcelas[1].conhecimentos, QStringList{QStringLiteral("000000009390")});
    EXPECT_TRUE(r.parcelas[2].conhecimentos.isEmpty());
    // One occurrence times two invoices gives 2 entries, in the order of the invoices.
    ASSERT_EQ(r.ocorrencias.size(), 2);
    EXPECT_EQ(r.ocorrencias[0].notaFiscal, QStringLiteral("00009391"));
    EXPECT_EQ(r.ocorrencias[1].notaFiscal, QStringLiteral("00009392"));
    // The inserted row holds only the occurrence's codes, so the text can only come from the
    // lookup.
    EXPECT_FALSE(r.ocorrencias[0].descricao.isEmpty()) << "the catalogue's text";

    // another branch's bills are not its return
    EXPECT_TRUE(edi::carregaRetornoDataSul(&f->broker(remote::identity::Edi), QStringLiteral("02"), kRemetenteDaDemo, dia.date(), dia.date())
                    .cts.isEmpty());
}
