// The EDI export screens on a fresh demo, on SQLite and on PostgreSQL: the pages each installation
// shows, the defaults of the invoice panels, the clerk's road from a delivered bill of the demo's
// EDI shipper to its OCOREN 3.1 file (the counter advanced once per file, the rows flagged only
// once their file is whole), DuCôco's file of the same deliveries and the demo trip's manifest
// for the partner carrier.
#include "appserver/db/Database.h"
#include "edi/export/ArquivosParticulares.h"
#include "edi/export/EdiExportar.h"
#include "edi/export/Ocoren.h"
#include "shell/Formatacao.h"
#include "edi/import/TelasEdi.h"
#include "platform/data/ClientDataSet.h"
#include "platform/os/InstallFolder.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/Despacho.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/PrintQString.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace cv;

namespace {

constexpr char kClienteEdi[] = "77.889.900/0001-66";

class TelaDeExportacaoEdi : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        f->setClock(QDateTime(QDate(2026, 12, 15), QTime(9, 30)));
        shell::Config().Login = QStringLiteral("MASTER");
        shell::Config().Nivel = QStringLiteral("9");
        shell::Config().Filial = QStringLiteral("01");
        shell::Config().NomeFantasia = QStringLiteral("CARROVELOX");
        shell::dmConexao().ConnectionBroker_Edi->setConnection(&f->socket(remote::identity::Edi));
        edi::registraTelasEdi();
    }
    void TearDown() override
    {
        shell::Config().NomeFantasia.clear();
        db = {};
        f.reset();
    }
    bool visivel(edi::TForm_EdiExportar &t, const char *pagina)
    {
        return t.PageControl->isTabVisible(t.PageControl->indexOf(t.findChild<QWidget *>(QLatin1String(pagina))));
    }
    QString contador()
    {
        return db->scalar(QStringLiteral("SELECT Ocoren FROM OCORRENCIACLIENTE WHERE Cnpj = :C"), {data::Param{QStringLiteral("C"), QLatin1String(kClienteEdi)}})
            .toString()
            .trimmed();
    }
    // The export screen from its demo menu row, on the demo's EDI client; null (and the test
    // failed) when either is missing.
    edi::TForm_EdiExportar *abreExportacaoNoCliente(shell::Despacho &despacho)
    {
        shell::LinhaDoMenu linha;
        linha.Id = QStringLiteral("2720");
        linha.Form = db->scalar(QStringLiteral("SELECT Form FROM Menu WHERE Id='2720'")).toString().trimmed();
        EXPECT_EQ(linha.Form, QStringLiteral("Form_EdiExportar"));
        auto *tela = qobject_cast<edi::TForm_EdiExportar *>(despacho.despacha(linha));
        EXPECT_NE(tela, nullptr) << sink.texts().join(u'\n').toStdString();
        if (!tela)
            return nullptr;
        tela->setAttribute(Qt::WA_DeleteOnClose, false);
        data::ClientDataSet &clientes = *tela->ClientDataSet_Cliente;
        for (clientes.first(); !clientes.eof(); clientes.next())
            if (clientes.fieldByName(QStringLiteral("Cnpj"))->asString().trimmed() == QLatin1String(kClienteEdi))
                return tela;
        ADD_FAILURE() << "the demo's EDI client is on the list";
        return nullptr;
    }
    // The shipper's first two bills of the second branch invoiced (00009430 F02) in two
    // instalments on the demo's Bradesco account, as the generation leaves an invoice; the
    // invoice's value.
    double faturaDoEmbarcadorDaDemo()
    {
        shell::Config().Empresa = QStringLiteral("01");
        const QDateTime emissao(QDate::currentDate(), QTime(9, 0));
        const double frete = db->scalar(QStringLiteral("SELECT SUM(FreteTotal) FROM CONHECIMENTO WHERE FilialLancamento='02' AND Controle IN "
                                                       "('000000009410', '000000009411')"))
                                 .toDouble();
        db->exec(QStringLiteral("INSERT INTO CONTARECEBER (Empresa, Fatura, SerieDaFatura, Cnpj, Cadastro, Emissao, ValorDaFatura, Desconto, "
                                "SituacaoImpressao, SituacaoDaFatura) VALUES ('01', '00009430', 'F02', :C, :D, :D, :V, 0, 'DOCUMENTO IMPRESSO', 'ATIVA')"),
                 {data::Param{QStringLiteral("C"), QLatin1String(kClienteEdi)}, data::Param{QStringLiteral("D"), emissao, data::FieldType::DateTime},
                  data::Param{QStringLiteral("V"), frete}});
        for (const auto &[ordem, dias] : {std::pair{"001/002", 30}, std::pair{"002/002", 60}})
            db->exec(QStringLiteral("INSERT INTO CONTARECEBERDUPLICATA (Empresa, Fatura, SerieDaFatura, Ordem, Vencimento, Portador, SituacaoDaDuplicata, "
                                    "ValorDaDuplicata, Saldo, Desconto, ValorJurosAoDia) VALUES ('01', '00009430', 'F02', :O, :V, '002', 'ABERTA', "
                                    ":Valor, :Valor, 0, 0.35)"),
                     {data::Param{QStringLiteral("O"), QLatin1String(ordem)},
                      data::Param{QStringLiteral("V"), emissao.addDays(dias), data::FieldType::DateTime}, data::Param{QStringLiteral("Valor"), frete / 2}});
        for (const char *controle : {"000000009410", "000000009411"})
            db->exec(QStringLiteral("INSERT INTO CONTARECEBERCONHECIMENTO (FilialLancamento, Controle, Empresa, Fatura, SerieDaFatura, Situacao) "
                                    "VALUES ('02', :K, '01', '00009430', 'F02', 'FATURADO')"),
                     {data::Param{QStringLiteral("K"), QLatin1String(controle)}});
        return frete;
    }
    // "Transferido NumeroDaTransferencia" of the client's queue rows
    QStringList fila()
    {
        const data::DataPacket p = db->query(QStringLiteral("SELECT Transferido, NumeroDaTransferencia FROM CONHECIMENTOOCORRENCIAEDI "
                                                            "WHERE Cnpj = :C ORDER BY Filial, Lancamento"),
                                             {data::Param{QStringLiteral("C"), QLatin1String(kClienteEdi)}});
        QStringList out;
        for (const data::Row &r : p.rows)
            out << (r.value(0).toString().trimmed() + u' ' + r.value(1).toString().trimmed()).trimmed();
        return out;
    }

    test::TemporaryHome home;
    test::BancoDoTeste banco{"cvediexpt_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    ui::RecordingMessageSink sink;
};

TEST_F(TelaDeExportacaoEdi, eachInstallationSeesItsPagesAndThePanelsStartAtTheBranch)
{
    const char *const soForaDaFendral[] = {"TabSheet_DocCobRegEsp", "TabSheet_Conemb31", "TabSheet_Concob", "TabSheet_ConCobReg",
                                           "TabSheet_Conemb40"};
    const struct {
        const char *instalacao;
        bool cinco, manemb;
    } casos[] = {{"CARROVELOX", true, false}, {"FENDRAL  ", false, false}, {"ZEMBA", true, true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.instalacao);
        shell::Config().NomeFantasia = QLatin1String(c.instalacao);
        edi::TForm_EdiExportar t(shell::dmConexao().ConnectionBroker_Edi);
        t.setAttribute(Qt::WA_DeleteOnClose, false);
        for (const char *p : soForaDaFendral)
            EXPECT_EQ(visivel(t, p), c.cinco) << p;
        EXPECT_EQ(visivel(t, "TabSheet_Zemba"), c.manemb);
        EXPECT_TRUE(visivel(t, "TabSheet_Ocoren") && visivel(t, "TabSheet_Ocoren31"));
        EXPECT_EQ(t.PageControl->count(), 10);
        EXPECT_EQ(t.PageControl->tabText(8), QStringLiteral("Ocoren 3.1"));
        for (QLineEdit *e : {t.Edit_EmpOcoFat, t.Edit_Filial, t.Edit_Empresa31, t.Edit_Emrpresa40})
            EXPECT_EQ(e->text(), QStringLiteral("01")) << e->objectName().toStdString();
        for (QLineEdit *e : {t.Edit_SerieOcoFat, t.Edit_Serie, t.Edit_Serie31, t.Edit_Serie40})
            EXPECT_EQ(e->text(), QStringLiteral("F01")) << e->objectName().toStdString();
    }
    // the invoice edits hold eight digits, or nothing
    edi::TForm_EdiExportar t(shell::dmConexao().ConnectionBroker_Edi);
    t.setAttribute(Qt::WA_DeleteOnClose, false);
    t.Edit_FaturaInicioOcoFat->setText(QStringLiteral("812"));
    emit t.Edit_FaturaInicioOcoFat->editingFinished();
    EXPECT_EQ(t.Edit_FaturaInicioOcoFat->text(), QStringLiteral("00000812"));
    t.Edit_FaturaFimOcoFat->setText(QStringLiteral("8A"));
    emit t.Edit_FaturaFimOcoFat->editingFinished();
    EXPECT_TRUE(t.Edit_FaturaFimOcoFat->text().isEmpty());
    EXPECT_EQ(sink.texts().value(0), QString::fromUtf8("Utilize apenas números para este campo..."));
}

TEST_F(TelaDeExportacaoEdi, aDeliveredBillOfTheEdiShipperReachesItsOcoren31FileOnce)
{
    // a printed, undelivered demo bill whose payer is the demo's EDI client
    const data::DataPacket bill = db->query(
        QStringLiteral("SELECT FilialLancamento, Controle FROM Conhecimento WHERE CnpjResponsavelPeloFrete = :C AND DataDeEntrega IS NULL "
                       "AND SituacaoDaImpressaoDoCtrc <> 'AGUARDANDO IMPRESSAO' ORDER BY FilialLancamento, Controle"),
        {data::Param{QStringLiteral("C"), QLatin1String(kClienteEdi)}});
    ASSERT_FALSE(bill.rows.isEmpty()) << "the demo holds a bill of its EDI shipper";
    const QString filialLancamento = bill.rows[0].value(0).toString().trimmed(), controle = bill.rows[0].value(1).toString().trimmed();
    // the demo's two delivered bills wait already
    ASSERT_EQ(fila(), (QStringList{QStringLiteral("N"), QStringLiteral("N")}));
    f->broker(remote::identity::Operacional)
        .appServer()
        .call(QStringLiteral("AtualizaDataDeEntregaCnh"), {filialLancamento, controle, QDate(2026, 12, 14), "", "01", "", "", "", "MASTER"});
    const QStringList aguardando = fila();
    ASSERT_EQ(aguardando.size(), 3) << "the delivery queued the client's row";
    for (const QString &r : aguardando)
        EXPECT_EQ(r, QStringLiteral("N"));
    const QString antes = contador();

    QMdiArea area;
    area.resize(1200, 700);
    area.show();
    shell::Despacho despacho(&area, [&] { return area.viewport()->rect(); }, shell::Config());
    auto *tela = abreExportacaoNoCliente(despacho);
    ASSERT_NE(tela, nullptr);

    QTemporaryDir pasta;
    QString escolhido;
    bool cancela = false;
    ui::ScopedModalRunner dialogo([&](QDialog &d) {
        auto *fd = qobject_cast<QFileDialog *>(&d);
        if (!fd || cancela)
            return int(QDialog::Rejected);
        escolhido = fd->selectedFiles().value(0);
        fd->selectFile(pasta.filePath(QStringLiteral("OCO_DEMO")));
        return int(QDialog::Accepted);
    });

    // cancelled: nothing written, nothing flagged, the counter as it was
    cancela = true;
    tela->ExecutaOcoren(true);
    EXPECT_EQ(fila(), aguardando);
    EXPECT_EQ(contador(), antes);
    EXPECT_TRUE(QDir(pasta.path()).isEmpty());

    cancela = false;
    sink.clear();
    tela->ExecutaOcoren(true);
    const QString caminho = QDir::toNativeSeparators(pasta.filePath(QStringLiteral("OCO_DEMO.TXT")));
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("OCOREN 3.1 gerado! (") + caminho + u')'});
    EXPECT_EQ(tela->Edit_NomeArqOco31->text(), caminho);
    EXPECT_TRUE(escolhido.endsWith(QStringLiteral("OCO15120930") + QStringLiteral("00001"))) << escolhido.toStdString();
    EXPECT_TRUE(os::insideInstallFolder(escolhido)) << "proposed in the installation folder";
    EXPECT_EQ(contador(), QStringLiteral("00001"));
    for (const QString &r : fila())
        EXPECT_EQ(r, QStringLiteral("S 00001"));
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QList<QByteArray> linhas = arquivo.readAll().split('\n');
    ASSERT_EQ(linhas.size(), 3 + 2 * aguardando.size() + 1);   // and nothing after the last CR LF
    for (int i = 0; i + 1 < linhas.size(); ++i) {
        EXPECT_EQ(linhas[i].size(), 121) << i;   // 120 and the CR
        EXPECT_TRUE(linhas[i].endsWith('\r'));
    }
    EXPECT_TRUE(linhas[0].startsWith("000CARROVELOX"));
    EXPECT_EQ(linhas[1].mid(3, 14), QByteArray("OCORR151209301"));
    EXPECT_EQ(linhas[3].left(17), QByteArray("34277889900000166"));
    EXPECT_EQ(linhas[3].mid(28, 2), QByteArray("01"));   // the delivery code's last two
    EXPECT_EQ(linhas[3].mid(30, 8), QByteArray("14122026"));

    // nothing left: told, no second number
    sink.clear();
    tela->ExecutaOcoren(true);
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Sem movimento para este Cliente")});
    EXPECT_EQ(contador(), QStringLiteral("00001"));

    // resending: the sent rows again, under the next number
    tela->CheckBox_ReenviarDocumentos->setChecked(true);
    sink.clear();
    tela->ExecutaOcoren(true);
    EXPECT_EQ(sink.texts().size(), 1);
    EXPECT_EQ(contador(), QStringLiteral("00002"));
    for (const QString &r : fila())
        EXPECT_EQ(r, QStringLiteral("S 00002"));
    tela->close();
}

}  // namespace

namespace {

// The second branch's session, whose bills the demo's EDI shipper has.
class TelaDucoco : public TelaDeExportacaoEdi {
protected:
    void SetUp() override
    {
        banco.opcoes.user.branch = QStringLiteral("02");
        TelaDeExportacaoEdi::SetUp();
        shell::Config().Filial = QStringLiteral("02");
    }
};

QStringList linhasDoArquivo(const QString &caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList l = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    if (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    return l;
}

}  // namespace

TEST_F(TelaDucoco, theEstablishmentsDeliveriesAreWrittenOnceAndResentByPeriod)
{
    QMdiArea area;
    area.resize(1200, 700);
    area.show();
    shell::Despacho despacho(&area, [&] { return area.viewport()->rect(); }, shell::Config());
    shell::LinhaDoMenu linha;
    linha.Id = QStringLiteral("2721");
    linha.Form = db->scalar(QStringLiteral("SELECT Form FROM Menu WHERE Id='2721'")).toString().trimmed();
    auto *tela = qobject_cast<edi::TForm_DucocoInfoEntregas *>(despacho.despacha(linha));
    ASSERT_NE(tela, nullptr) << sink.texts().join(u'\n').toStdString();
    tela->setAttribute(Qt::WA_DeleteOnClose, false);
    ASSERT_EQ(tela->DBGrid_Estabelecimentos->rowCount(), 1);
    EXPECT_EQ(tela->DBGrid_Estabelecimentos->item(0, 0)->text(), QLatin1String(kClienteEdi));
    EXPECT_EQ(tela->DateEdit_Inicial->date(), QDate(2026, 12, 15)) << "the server's date";
    const QString caminho = tela->arquivo();
    EXPECT_TRUE(caminho.endsWith(QStringLiteral("Ocorrencias_CARROVELOX_DuCoco_77889900000166.txt"))) << caminho.toStdString();

    // nothing sent yet: resending today's period finds nothing, writes nothing
    tela->CheckBox_ReEnviar->setChecked(true);
    tela->Button_Gerar->click();
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Não há movimento no período informado.")});
    EXPECT_FALSE(QFile::exists(caminho));

    tela->CheckBox_ReEnviar->setChecked(false);
    sink.clear();
    tela->Button_Gerar->click();
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Arquivo ") + QDir::toNativeSeparators(caminho).toUpper() + QStringLiteral(" gerado com sucesso.")});
    const QStringList linhas = linhasDoArquivo(caminho);
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas[0], QStringLiteral("77889900000166") + QStringLiteral("009401") + QStringLiteral("03122026") + u'1'
                             + QStringLiteral("00000000000000") + QStringLiteral("ENTREGA REALIZADA NORMALMENTE").leftJustified(40));
    EXPECT_EQ(fila(), (QStringList{QStringLiteral("S"), QStringLiteral("S")}));

    // a second run has nothing new; the period of the deliveries writes them again, still sent
    sink.clear();
    tela->Button_Gerar->click();
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Não há movimento no período informado.")});
    tela->CheckBox_ReEnviar->setChecked(true);
    tela->DateEdit_Inicial->setDate(QDate(2026, 12, 3));
    tela->DateEdit_Final->setDate(QDate(2026, 12, 3));
    sink.clear();
    tela->Button_Gerar->click();
    EXPECT_EQ(sink.texts().size(), 1);
    EXPECT_EQ(linhasDoArquivo(caminho), linhas);
    EXPECT_EQ(fila(), (QStringList{QStringLiteral("S"), QStringLiteral("S")}));
    tela->close();
}

TEST_F(TelaDeExportacaoEdi, theDemoManifestIsWrittenForThePartnerByItsNumberAsTyped)
{
    QMdiArea area;
    area.resize(1200, 700);
    area.show();
    shell::dmConexao().ConnectionBroker_Operacional->setConnection(&f->socket(remote::identity::Operacional));
    shell::Config().Sigla = QStringLiteral("MTZ");
    shell::Despacho despacho(&area, [&] { return area.viewport()->rect(); }, shell::Config());
    shell::LinhaDoMenu linha;
    linha.Id = QStringLiteral("2722");
    linha.Form = db->scalar(QStringLiteral("SELECT Form FROM Menu WHERE Id='2722'")).toString().trimmed();
    auto *tela = qobject_cast<edi::TForm_ExpManifestoExpressoVarmeli *>(despacho.despacha(linha));
    ASSERT_NE(tela, nullptr) << sink.texts().join(u'\n').toStdString();
    tela->setAttribute(Qt::WA_DeleteOnClose, false);
    const QString caminho = tela->Edit_Arquivo->text();
    EXPECT_TRUE(caminho.endsWith(QStringLiteral("MANIFESTO.TXT"))) << caminho.toStdString();

    // the number without its zeros is another number
    tela->Edit_Manifesto->setText(QStringLiteral("9301"));
    tela->Button_Gerar->click();
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Não há Movimento para o Período Informado")});
    EXPECT_EQ(tela->Edit_QtdeNF->text(), QStringLiteral("0"));
    EXPECT_TRUE(tela->Button_Gerar->isEnabled());
    EXPECT_FALSE(QFile::exists(caminho));

    sink.clear();
    tela->Edit_Manifesto->setText(QStringLiteral("00009301"));
    tela->Button_Gerar->click();
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Arquivo Gerado com Sucesso!")});
    const QStringList linhas = linhasDoArquivo(caminho);
    ASSERT_EQ(QString::number(linhas.size()), tela->Edit_QtdeNF->text());
    ASSERT_GE(linhas.size(), 2) << "the manifest's two bills";
    for (const QString &l : linhas) {
        EXPECT_EQ(l.size(), 466);
        EXPECT_EQ(l.left(6), QStringLiteral("009301"));
        EXPECT_EQ(l.mid(14, 3), QStringLiteral("MTZ"));
    }
    EXPECT_EQ(linhas[0].mid(17, 6), QStringLiteral("009301"));
    EXPECT_EQ(linhas[0].mid(380, 12), QStringLiteral("000000053040")) << "the first bill's whole freight";
    EXPECT_FALSE(tela->Button_Gerar->isEnabled()) << "one file per opening";
    tela->close();
}

namespace {

// The page's clerk: the demo EDI shipper's invoice (made here) located by its number as typed, written once
// per run under the client's next DOCCOB number; a located number with no invoice empties the list.
TEST_F(TelaDeExportacaoEdi, theDemoShippersInvoiceIsLocatedAndWrittenWithItsInstalmentsAndBills)
{
    const double frete = faturaDoEmbarcadorDaDemo();
    ASSERT_GT(frete, 0) << "the demo holds the shipper's bills";
    const auto doccob = [&] {
        return db->scalar(QStringLiteral("SELECT Doccob FROM OCORRENCIACLIENTE WHERE Cnpj = :C"), {data::Param{QStringLiteral("C"), QLatin1String(kClienteEdi)}})
            .toString()
            .trimmed();
    };
    const QString antes = doccob();
    const QString banco = db->scalar(QStringLiteral("SELECT B.Nome FROM CONTABANCARIA P JOIN BANCO B ON (B.Codigo = P.Banco) WHERE P.CodigoDaConta = '002'"))
                              .toString()
                              .trimmed();
    ASSERT_FALSE(banco.isEmpty()) << "the demo's collecting account has its bank";

    QMdiArea area;
    area.resize(1200, 700);
    area.show();
    shell::Despacho despacho(&area, [&] { return area.viewport()->rect(); }, shell::Config());
    auto *tela = abreExportacaoNoCliente(despacho);
    ASSERT_NE(tela, nullptr);

    // the first number typed goes as eight digits into both edits; a non-number stays as typed
    tela->Edit_FaturaInicial->setText(QStringLiteral(" 9430 "));
    emit tela->Edit_FaturaInicial->editingFinished();
    EXPECT_EQ(tela->Edit_FaturaInicial->text(), QStringLiteral("00009430"));
    EXPECT_EQ(tela->Edit_FaturaFinal->text(), QStringLiteral("00009430"));
    tela->Edit_FaturaFinal->setText(QStringLiteral("94A"));
    emit tela->Edit_FaturaFinal->editingFinished();
    EXPECT_EQ(tela->Edit_FaturaFinal->text(), QStringLiteral("94A"));
    EXPECT_TRUE(sink.texts().isEmpty()) << "no message for a non-number";
    tela->Edit_FaturaFinal->setText(QStringLiteral("9430"));
    emit tela->Edit_FaturaFinal->editingFinished();

    tela->LocalizaFaturas();
    ASSERT_EQ(tela->DBGrid_Fatura->rowCount(), 2) << "one row per instalment";
    EXPECT_EQ(tela->DBGrid_Fatura->item(0, 1)->text(), QStringLiteral("00009430"));
    EXPECT_EQ(tela->DBGrid_Fatura->item(0, 2)->text().trimmed(), QStringLiteral("F02"));

    QTemporaryDir pasta;
    QString escolhido;
    ui::ScopedModalRunner dialogo([&](QDialog &d) {
        auto *fd = qobject_cast<QFileDialog *>(&d);
        if (!fd)
            return int(QDialog::Rejected);
        escolhido = fd->selectedFiles().value(0);
        fd->selectFile(pasta.filePath(QStringLiteral("COB_DEMO.TXT")));
        return int(QDialog::Accepted);
    });
    sink.clear();
    tela->ExecutaDoccob30();
    const QString caminho = QDir::toNativeSeparators(pasta.filePath(QStringLiteral("COB_DEMO.TXT.TXT")));
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("DOCCOB gerado! (") + caminho + u')'});
    EXPECT_TRUE(escolhido.endsWith(QStringLiteral("COBRA15120930") + edi::exporta::proximoNumero(antes))) << escolhido.toStdString();
    EXPECT_EQ(doccob(), edi::exporta::proximoNumero(antes)) << "the counter advanced once";
    const QStringList l = linhasDoArquivo(caminho);
    // per instalment: the instalment, two bills with their two and three invoices, the total
    ASSERT_EQ(l.size(), 3 + 2 * 9) << l.join(u'\n').toStdString();
    QString tipos;
    for (const QString &x : l)
        tipos += x.left(3) + u' ';
    EXPECT_EQ(tipos, QStringLiteral("000 350 351 ") + QStringLiteral("352 353 354 354 353 354 354 354 355 ").repeated(2));
    EXPECT_EQ(l[3].mid(114, 35).trimmed(), banco);
    EXPECT_EQ(l[3].mid(177, 14), QStringLiteral("77889900000166"));
    EXPECT_EQ(l[12].mid(35, 8), QDate::currentDate().addDays(60).toString(QStringLiteral("ddMMyyyy"))) << "the second instalment's due date";
    // each instalment row carries the invoice's value, and the running total adds them all
    EXPECT_EQ(l[3].mid(43, 15), shell::ValorSemPonto(15, 2, frete));
    EXPECT_EQ(l.last().mid(3, 19), QStringLiteral("0002") + shell::ValorSemPonto(15, 2, 2 * frete));

    // an agency the bank register holds with a letter: refused, no file, the counter kept
    db->exec(QStringLiteral("UPDATE CONTABANCARIA SET Agencia = '12A4' WHERE CodigoDaConta = '002'"));
    QFile::remove(caminho);
    sink.clear();
    tela->ExecutaDoccob30();
    EXPECT_FALSE(QFile::exists(caminho));
    EXPECT_EQ(doccob(), edi::exporta::proximoNumero(antes));
    EXPECT_TRUE(sink.texts().join(u'\n').contains(QStringLiteral("Fatura F02 00009430"))) << sink.texts().join(u'\n').toStdString();

    // another range with no invoice: told, and the list is the new one
    tela->Edit_FaturaInicial->setText(QStringLiteral("9499"));
    emit tela->Edit_FaturaInicial->editingFinished();
    sink.clear();
    tela->LocalizaFaturas();
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Fatura não Encontrada")});
    EXPECT_EQ(tela->DBGrid_Fatura->rowCount(), 0);
    sink.clear();
    tela->ExecutaDoccob30();
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Sem movimento para este Cliente")});
    tela->close();
}

// The other three collection pages on the one list: CONCOB of the demo shipper's invoice under
// its own counter, then, with the first bill grouping two former bills (and one no longer
// found), both special-regime files, each counter advancing once per file.
TEST_F(TelaDeExportacaoEdi, theConcobAndSpecialRegimePagesWriteTheLocatedInvoice)
{
    const double frete = faturaDoEmbarcadorDaDemo();
    ASSERT_GT(frete, 0);
    const auto contadorDe = [&](const char *coluna) {
        return db->scalar(QStringLiteral("SELECT %1 FROM OCORRENCIACLIENTE WHERE Cnpj = :C").arg(QLatin1String(coluna)),
                          {data::Param{QStringLiteral("C"), QLatin1String(kClienteEdi)}})
            .toString()
            .trimmed();
    };
    const auto notasDe = [&](const char *controle) {
        return db->scalar(QStringLiteral("SELECT COUNT(*) FROM CONHECIMENTONOTAFISCAL WHERE FilialLancamento = '02' AND Controle = :K"),
                          {data::Param{QStringLiteral("K"), QLatin1String(controle)}})
            .toInt();
    };
    const QString concob = contadorDe("Concob"), doccob = contadorDe("Doccob");

    QMdiArea area;
    area.resize(1200, 700);
    area.show();
    shell::Despacho despacho(&area, [&] { return area.viewport()->rect(); }, shell::Config());
    auto *tela = abreExportacaoNoCliente(despacho);
    ASSERT_NE(tela, nullptr);
    using C = edi::TForm_EdiExportar::Cobranca;

    tela->Edit_Ini->setText(QStringLiteral("9430"));
    emit tela->Edit_Ini->editingFinished();
    EXPECT_EQ(tela->Edit_Fim->text(), QStringLiteral("00009430"));
    tela->LocalizaFaturas(C::Concob10);
    EXPECT_EQ(tela->DBGrid_Concob->rowCount(), 2);
    EXPECT_EQ(tela->DBGrid_ConcobEsp->rowCount(), 2) << "every page shows the one list";

    QTemporaryDir pasta;
    QString nome = QStringLiteral("CONCOB_DEMO");
    ui::ScopedModalRunner dialogo([&](QDialog &d) {
        auto *fd = qobject_cast<QFileDialog *>(&d);
        if (!fd)
            return int(QDialog::Rejected);
        fd->selectFile(pasta.filePath(nome));
        return int(QDialog::Accepted);
    });
    const auto escreve = [&](C pagina, const QString &arquivo) {
        nome = arquivo;
        sink.clear();
        tela->ExecutaCobranca(pagina);
        return QDir::toNativeSeparators(pasta.filePath(arquivo + QStringLiteral(".TXT")));
    };
    const auto tipos = [](const QStringList &l) {
        QString t;
        for (const QString &x : l)
            t += x.left(3) + u' ';
        return t.trimmed();
    };

    QString caminho = escreve(C::Concob10, QStringLiteral("CONCOB_DEMO"));
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("CONCOB gerado! (") + caminho + u')'});
    EXPECT_EQ(tela->Edit_Concob->text(), caminho);
    EXPECT_EQ(contadorDe("Concob"), edi::exporta::proximoNumero(concob));
    EXPECT_EQ(contadorDe("Doccob"), doccob) << "CONCOB keeps the DOCCOB counter";
    QStringList l = linhasDoArquivo(caminho);
    const QString umaParcela = QStringLiteral("152 153") + QStringLiteral(" 154").repeated(notasDe("000000009410")) + QStringLiteral(" 153") +
                               QStringLiteral(" 154").repeated(notasDe("000000009411")) + QStringLiteral(" 159");
    EXPECT_EQ(tipos(l), QStringLiteral("000 150 151 ") + umaParcela + u' ' + umaParcela);
    for (const QString &x : l)
        EXPECT_EQ(x.size(), x.startsWith(QLatin1String("150")) ? 340 : x.startsWith(QLatin1String("153")) ? 331 : 350) << x.left(3).toStdString();
    EXPECT_EQ(l.last().mid(3, 20), QStringLiteral("00002") + shell::ValorSemPonto(15, 2, 2 * frete)) << "each instalment row adds its invoice's value";

    // the first bill groups the third and the second bills, and one that is gone
    for (const char *antigo : {"000000009412", "000000009411", "000000009999"})
        db->exec(QStringLiteral("INSERT INTO CONHECIMENTOGRUPO (FilialLancamento, Controle, FilialLancamentoAntigo, ControleAntigo) "
                                "VALUES ('02', '000000009410', '02', :A)"),
                 {data::Param{QStringLiteral("A"), QLatin1String(antigo)}});
    caminho = escreve(C::DoccobRegimeEspecial, QStringLiteral("DOCCOB_ESPECIAL"));
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("DOCCOB Regime Especial gerado! (") + caminho + u')'});
    EXPECT_EQ(contadorDe("Doccob"), edi::exporta::proximoNumero(doccob));
    l = linhasDoArquivo(caminho);
    const QString especial = QStringLiteral("353") + QStringLiteral(" 354").repeated(notasDe("000000009411")) + QStringLiteral(" 353") +
                             QStringLiteral(" 354").repeated(notasDe("000000009412")) + QStringLiteral(" 353");
    EXPECT_EQ(tipos(l), QStringLiteral("000 350 351 352 ") + especial + QStringLiteral(" 355 352 ") + especial + QStringLiteral(" 355"));
    ASSERT_GE(l.size(), 5);
    EXPECT_EQ(l[4].mid(18, 12), QStringLiteral("000000009411")) << "the former bills by their number";

    tela->Edit_ConcobIni->setText(QStringLiteral("9430"));   // the clerk locates again on this page: the same list
    emit tela->Edit_ConcobIni->editingFinished();
    tela->LocalizaFaturas(C::ConcobRegimeEspecial);
    caminho = escreve(C::ConcobRegimeEspecial, QStringLiteral("CONCOB_ESPECIAL"));
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("CONCOB Regime Especial gerado! (") + caminho + u')'});
    EXPECT_EQ(contadorDe("Concob"), edi::exporta::proximoNumero(edi::exporta::proximoNumero(concob)));
    l = linhasDoArquivo(caminho);
    EXPECT_EQ(tipos(l), QStringLiteral("000 150 151 152 ") + QString(especial).replace(QStringLiteral("35"), QStringLiteral("15")) + QStringLiteral(" 159 152 ") +
                            QString(especial).replace(QStringLiteral("35"), QStringLiteral("15")) + QStringLiteral(" 159"));

    // a range without invoices: told in this page's words, and nothing to write
    tela->Edit_ConcobIni->setText(QStringLiteral("9499"));
    emit tela->Edit_ConcobIni->editingFinished();
    sink.clear();
    tela->LocalizaFaturas(C::ConcobRegimeEspecial);
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Fatura não encontrada")});
    EXPECT_EQ(tela->DBGrid_Fatura->rowCount(), 0);
    sink.clear();
    tela->ExecutaCobranca(C::Concob10);
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Sem movimento para este Cliente")});
    tela->close();
}

}  // namespace
