// The carrier's own NF-e on a fresh demo through its screens, against the homologation authority
// program: the clerk lists the branch's invoices waiting for NF-e, sends one as a batch, sees it
// authorised (the server stored the authority's answer and the nfeProc), asks for its DANFE,
// and cancels it from the maintenance screen with a justification the authority registers.
#include "apps/tests/SessaoDoDemo.h"
#include "apps/tests/AutoridadeDaDemo.h"
#include "nfe/ConsultaNFe.h"
#include "nfe/NfImprimeNFE2.h"
#include "nfe/TelasDaEmissaoNFe.h"
#include "platform/os/InstallFolder.h"
#include "platform/print/PageRender.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TextoDoPdf.h"

#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace cv;

namespace {

class NFeDaDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        // the authority first, as run.sh starts it: it lays out the installation the server reads
        ASSERT_TRUE(test::iniciaAutoridadeDaDemo(sefaz));
        f = std::make_unique<test::ServerFixture>();
        db = f->connection();
        // the server's clock is today's: the authority's certificate it just made signs from now on
        test::abreSessaoDoDemo(*f, QDateTime::currentDateTime());
        // the clerk at the DANFE's preview saves it as a PDF
        m_previa = print::setPagePreviewHook([this](const print::PageDocument &doc) {
            impressos << print::exportPdf(doc, QDir(pdfs.path()).filePath(QStringLiteral("danfe-%1.pdf").arg(impressos.size())));
        });
    }
    void TearDown() override
    {
        print::setPagePreviewHook(m_previa);
        db = {};
        f.reset();
        shell::Config() = shell::TConfig{};
        if (sefaz.state() == QProcess::Running) {
            sefaz.terminate();
            sefaz.waitForFinished(10000);
        }
    }
    QString daNota(const QString &controle, const char *coluna)
    {
        return db->scalar(QStringLiteral("Select %1 from NOTAFISCALDESAIDA where FilialLancamento='01' and Controle=:C").arg(QLatin1String(coluna)),
                          {data::Param{QStringLiteral("C"), controle}})
            .toString()
            .trimmed();
    }

    test::TemporaryHome home;
    QProcess sefaz;
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    ui::RecordingMessageSink mensagens;
    QTemporaryDir pdfs;
    QStringList impressos;
    print::PagePreviewHook m_previa;
};

TEST_F(NFeDaDemo, umaNotaDeSaidaEmitidaComoNFeComDanfePedidoEDepoisCancelada)
{
    const QString controle = db->scalar(QStringLiteral("Select Min(Controle) from NOTAFISCALDESAIDA where "
                                                       "Observacao='Material de campanha em comodato'"))
                                 .toString()
                                 .trimmed();
    ASSERT_FALSE(controle.isEmpty()) << "the demo's invoices waiting for NF-e";

    nfe::TForm_NfImprimeNFE2 emissao;
    emissao.pausaDaConsultaMs = 100;
    emissao.DateEdit_Inicio->setDate(QDate(2026, 12, 1));
    emissao.DateEdit_Fim->setDate(QDate::currentDate());
    emissao.Pesquisar();
    QTableWidget *grade = emissao.DBGrid_Notas;
    int linha = -1;
    for (int i = 0; i < grade->rowCount(); ++i) {
        grade->item(i, 0)->setCheckState(Qt::Unchecked);
        if (nfe::controleDaLinha(grade, i) == controle)
            linha = i;
    }
    ASSERT_GE(linha, 0) << mensagens.texts().join(u'\n').toStdString();
    grade->item(linha, 0)->setCheckState(Qt::Checked);
    mensagens.answerYes();   // send it
    mensagens.answerYes();   // and print its DANFE
    emissao.Enviar();
    EXPECT_EQ(daNota(controle, "CodigoSituacaoNFe"), QStringLiteral("100")) << mensagens.texts().join(u'\n').toStdString();
    EXPECT_EQ(daNota(controle, "ProtocoloNFe").size(), 15);
    EXPECT_TRUE(daNota(controle, "TextoXML").contains(QStringLiteral("<nfeProc")));
    EXPECT_TRUE(grade->item(linha, 6)->text().startsWith(QStringLiteral("100")));
    // the XML in the installation's "NFe" folder
    const QString chave = daNota(controle, "ChaveNFe");
    EXPECT_TRUE(QFileInfo::exists(QDir(os::installFolder()).filePath(QStringLiteral("NFe/") + chave + QStringLiteral("-procNFe.xml"))));
    // its DANFE printed, marked as homologation's, with the key it was authorised under
    ASSERT_EQ(impressos.size(), 1) << mensagens.texts().join(u'\n').toStdString();
    const QString danfe = test::textoDoPdf(impressos.first()).remove(QRegularExpression(QStringLiteral("\\s")));
    EXPECT_TRUE(danfe.contains(QStringLiteral("SEMVALORFISCAL")));
    EXPECT_TRUE(danfe.contains(chave)) << danfe.toStdString();

    nfe::TForm_ConsultaNFe manutencao;
    manutencao.DateEdit_Inicio->setDate(QDate(2026, 12, 1));
    manutencao.DateEdit_Fim->setDate(QDate::currentDate());
    manutencao.Edit_Chave->setText(chave);
    manutencao.Pesquisar();
    ASSERT_EQ(manutencao.DBGrid_NFe->rowCount(), 1);
    manutencao.DBGrid_NFe->selectRow(0);
    ui::ScopedModalRunner justificativa([](QDialog &d) {
        d.findChild<QLineEdit *>(QStringLiteral("Edit_Texto"))->setText(QStringLiteral("Pedido cancelado pelo cliente da campanha"));
        return int(QDialog::Accepted);
    });
    mensagens.answerYes();
    manutencao.Cancelar();
    EXPECT_EQ(daNota(controle, "CodigoSituacaoNFe"), QStringLiteral("135")) << mensagens.texts().join(u'\n').toStdString();
    EXPECT_EQ(daNota(controle, "ProtocoloCancelamentoNFe").size(), 15);
    EXPECT_TRUE(daNota(controle, "XmlCancelamentoNFe").contains(QStringLiteral("<procEventoNFe")));
}

} // namespace
