// The state collection documents on a fresh demo database, with no register touched: from their
// menu rows a clerk keeps a revenue code typed short, reopens the demo CT-e's open DAE instead
// of recording a second one and pays it, and the DAE list of the day's payments, written to
// PDF, holds it with the CT-e's invoice under it; the daily ICMS summary goes to PDF from its
// preview, and the demo's CPF client joins the payers never reduced. Then the reduced-ICMS report
// and the carriers' INSS and IRRF reports go to PDF, and the Paraná file is written and checked.
#include "shell/Despacho.h"
#include "shell/Menu.h"   // before the demo session, which registers its screens
#include "apps/tests/SessaoDoDemo.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageRender.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/PainelDePesquisa.h"
#include "tax/dae/RelatorioDae.h"
#include "tax/dae/TelasDoDae.h"
#include "tax/icms/ListaCnpj.h"
#include "tax/carriers/TelasDosCarreteiros.h"
#include "tax/icms/TelaDoResumoDeIcms.h"
#include "tax/sintegra/MovimentoSintegra.h"
#include "tax/sintegra/ValidaPR.h"
#include "platform/os/InstallFolder.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/ui/MaskEdit.h"
#include "tests/support/ImpressosDeTexto.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TextoDoPdf.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QMdiArea>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace cv;

TEST(DaeDaDemo, aRevenueCodeKeptTheDemoCTesDaePaidAndListedAndTheIcmsSummaryPrintedOutOfTheBox)
{
    test::TemporaryHome home;
    test::ServerFixture f;
    const QDate hoje = QDate::currentDate();
    shell::TConfig &c = test::abreSessaoDoDemo(f, QDateTime(hoje, QTime(9, 30)));
    ui::ScopedModalRunner modal([](QDialog &) { return 0; });
    ui::RecordingMessageSink sink;
    sink.defaultAnswer = ui::MessageResult::Yes;
    QTemporaryDir pasta;
    auto db = f.connection();

    QMdiArea area;
    area.resize(1280, 900);
    area.show();
    shell::Despacho despacho(&area, [&area] { return area.viewport()->rect(); }, c);

    auto *codigos = qobject_cast<tax::dae::TForm_CodigoReceita *>(test::abrePeloMenu(despacho, f, "Form_CodigoReceita"));
    ASSERT_NE(codigos, nullptr);
    codigos->abre();
    codigos->novo();
    codigos->ClientDataSet_CodigoDaReceita->fieldByName("CodigoDaReceita")->setValue("63");
    codigos->ClientDataSet_CodigoDaReceita->fieldByName("Descricao")->setValue("ICMS DIFERENCIAL DE ALIQUOTA");
    codigos->confirmar();
    EXPECT_EQ(db->scalar(QStringLiteral("Select Descricao from CodigoDaReceita where CodigoDaReceita='000063'")).toString().trimmed(),
              QStringLiteral("ICMS DIFERENCIAL DE ALIQUOTA"));
    codigos->close();

    auto *dae = qobject_cast<tax::dae::TForm_InclusaoDae *>(test::abrePeloMenu(despacho, f, "Form_InclusaoDae"));
    ASSERT_NE(dae, nullptr);
    dae->Novo();
    dae->Edit_CTe->setText(QStringLiteral("100"));
    dae->PesquisarCTe();
    ASSERT_EQ(dae->ClientDataSet_DAE->fieldByName("Situacao")->asString().trimmed(), QStringLiteral("ABERTO")) << "the demo's open DAE";
    const QString lancamento = dae->ClientDataSet_DAE->fieldByName("Lancamento")->asString().trimmed();
    dae->DateEdit_Pagamento->setDate(hoje);
    sink.clear();
    dae->Pagar();
    EXPECT_TRUE(sink.texts().contains(QString::fromUtf8("Pagamento efetuado com sucesso!"))) << sink.texts().join(u'|').toStdString();
    EXPECT_EQ(db->scalar(QStringLiteral("Select Situacao from DocArrecadacaoEstadual where Filial='01' and Lancamento=:L"),
                         {data::Param{QStringLiteral("L"), lancamento}})
                  .toString()
                  .trimmed(),
              QStringLiteral("PAGO"));
    dae->close();

    auto *lista = qobject_cast<tax::dae::TForm_RelatorioDae *>(test::abrePeloMenu(despacho, f, "Form_RelatorioDae"));
    ASSERT_NE(lista, nullptr);
    lista->painel->inicio->setDate(hoje);
    lista->painel->fim->setDate(hoje);
    const std::optional<print::PageDocument> paginas = lista->MontaRelatorio();
    ASSERT_TRUE(paginas.has_value()) << sink.texts().join(u'|').toStdString();
    const QString pdf = print::exportPdf(*paginas, pasta.filePath(QStringLiteral("dae.pdf")));
    const QString texto = test::textoDoPdf(pdf);
    EXPECT_TRUE(texto.contains(QStringLiteral("TECIDOS CAMPINAS INDUSTRIA LTDA"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("00009005")));
    EXPECT_TRUE(texto.contains(QStringLiteral("18,40")));
    EXPECT_FALSE(texto.contains(QStringLiteral("25,29"))) << "paid on another day";
    lista->close();

    // the daily ICMS summary of the demo's month, previewed and written to PDF from the preview
    auto *resumo = qobject_cast<tax::icms::TForm_ResumoDeIcms *>(test::abrePeloMenu(despacho, f, "Form_ResumoDeIcms"));
    ASSERT_NE(resumo, nullptr);
    resumo->painel->inicio->setDate(hoje.addDays(-31));
    resumo->painel->fim->setDate(hoje);
    resumo->CheckBox_Diario->setChecked(true);
    resumo->CheckBox_NoVideo->setChecked(true);
    QString pdfDoResumo;
    auto previa = print::setPagePreviewHook([&](const print::PageDocument &d) {
        pdfDoResumo = print::exportPdf(d, pasta.filePath(QStringLiteral("resumo.pdf")));
    });
    resumo->Imprimir();
    print::setPagePreviewHook(previa);
    const QString textoDoResumo = test::textoDoPdf(pdfDoResumo);
    EXPECT_TRUE(textoDoResumo.contains(QStringLiteral("RESUMO DIÁRIO DE ICMS"))) << textoDoResumo.toStdString();
    EXPECT_TRUE(textoDoResumo.contains(QStringLiteral("REGIME DE APURAÇÃO FISCAL - NORMAL")));
    resumo->close();

    // the payer list the invoice entry obeys: the demo's CPF client joins it
    auto *excluidos = qobject_cast<tax::icms::TForm_ListaCNPJ *>(test::abrePeloMenu(despacho, f, "Form_ListaCNPJ"));
    ASSERT_NE(excluidos, nullptr);
    excluidos->MaskEdit_Cnpj->setValue(QStringLiteral("123.456.789-09"));
    excluidos->Incluir();
    EXPECT_EQ(db->scalar(QStringLiteral("Select Count(*) from CNPJQueNaoDeveReduzir where Cnpj='123.456.789-09'")).toInt(), 1);
    excluidos->close();
}

namespace {

// A fresh demo's session with the main window's screens area, every box answered, the text
// job's prints kept.
class TelasFiscaisDaDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        shell::TConfig &c = test::abreSessaoDoDemo(f, QDateTime(hoje, QTime(9, 30)));
        area.resize(1280, 900);
        area.show();
        despacho = std::make_unique<shell::Despacho>(&area, [this] { return area.viewport()->rect(); }, c);
    }
    template <class Tela>
    Tela *abre(const char *menu)
    {
        return qobject_cast<Tela *>(test::abrePeloMenu(*despacho, f, menu));
    }
    // The last text job printed, written to PDF and read back.
    QString textoDoUltimo(const char *nome)
    {
        if (impressos.documentos.isEmpty())
            return {};
        const QString pdf = pasta.filePath(QLatin1String(nome));
        return print::writeTextPdf(impressos.documentos.last(), pdf) ? test::textoDoPdf(pdf) : QString();
    }

    const QDate hoje = QDate::currentDate();
    test::TemporaryHome home;
    test::ServerFixture f;
    ui::ScopedModalRunner modal{[](QDialog &) { return 0; }};
    ui::RecordingMessageSink sink;
    test::ImpressosDeTexto impressos;
    QTemporaryDir pasta;
    QMdiArea area;
    std::unique_ptr<shell::Despacho> despacho;
};

}  // namespace

TEST_F(TelasFiscaisDaDemo, theReducedIcmsReportToPdfAndTheParanaFileWrittenAndChecked)
{
    // the demo CT-e entered at its 60 % share: listed with what the reduction left unpaid
    auto *reduzido = abre<tax::icms::TForm_ICMSReduzidoKDW>("Form_ICMSReduzidoKDW");
    ASSERT_NE(reduzido, nullptr);
    reduzido->painel->inicio->setDate(hoje.addDays(-31));
    reduzido->painel->fim->setDate(hoje);
    reduzido->Imprimir();
    const QString texto = textoDoUltimo("reduzido.pdf");
    EXPECT_TRUE(texto.contains(QStringLiteral("RELATÓRIO APURAÇÃO DE ICMS"))) << texto.toStdString() << sink.texts().join(u'|').toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("00000100")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Total Geral")));
    // branch 02 keeps its books under Simples Nacional: its own rate shows
    reduzido->ComboBox_Filial->setCurrentIndex(reduzido->ComboBox_Filial->findText(QStringLiteral("02"), Qt::MatchStartsWith));
    EXPECT_TRUE(reduzido->Panel_Simples->isVisibleTo(reduzido));
    reduzido->close();

    // the Paraná file of branch 01's printed CT-e, with the demo installation's values
    auto *parana = abre<tax::sintegra::TForm_ValidaPR>("Form_ValidaPR");
    ASSERT_NE(parana, nullptr);
    parana->DateTimePicker_Inicio->setDate(hoje.addDays(-40));
    sink.clear();
    parana->gera();
    EXPECT_EQ(sink.texts().value(0), QStringLiteral("Arquivo Gerado com Sucesso!")) << sink.texts().join(u'|').toStdString();
    QFile arquivo(os::installFolder() + QStringLiteral("/Carrovelox/TESTE.TXT"));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QByteArray conteudo = arquivo.readAll();
    EXPECT_EQ(tax::validapr::verificaArquivoValidaPR(conteudo), QString());
    EXPECT_TRUE(conteudo.startsWith("10")) << conteudo.left(200).toStdString();
    EXPECT_GT(parana->Edit_QtdeRegistros->text().toInt(), 0);
    parana->close();
}

TEST_F(TelasFiscaisDaDemo, theCarriersInssAndIrrfReportsToPdf)
{
    // a trip of the demo's owner-driver with its contract's freight, INSS and IRRF: the test's own
    // rows, since the demo keeps no contract the manifests' counts do not expect
    auto db = f.connection();
    const data::Params viagem{data::Param{QStringLiteral("E"), QDateTime(hoje, QTime(8, 0)), data::FieldType::DateTime}};
    db->exec(QStringLiteral("Insert into Viagem (Filial, NumeroDaViagem, Proprietario, Emissao, Situacao) values ('01', '00007190', "
                            "'111.444.777-35', :E, 'ENCERRADA')"),
             viagem);
    db->exec(QStringLiteral("Insert into ContratoDeFrete (Filial, Controle, Emissao, Motorista, Proprietario, FilialViagem, NumeroDaViagem) values "
                            "('01', '000000007190', :E, '111.444.777-35', '111.444.777-35', '01', '00007190')"),
             viagem);
    db->exec(QStringLiteral("Insert into ContratoDeFreteLancamento (Filial, Controle, Sequencia, CodigoDoLancamento, Debito, Credito) values "
                            "('01', '000000007190', '001', '001', 0, 1000), ('01', '000000007190', '002', '006', 110, 0), "
                            "('01', '000000007190', '003', '004', 15.5, 0)"));

    auto *inss = abre<tax::carreteiros::TForm_Relatorio_Carreteiro_Inss>("Form_Relatorio_Carreteiro_Inss");
    ASSERT_NE(inss, nullptr);
    inss->Imprimir();
    const QString texto = textoDoUltimo("inss.pdf");
    EXPECT_TRUE(texto.contains(QStringLiteral("JOSE DA SILVA"))) << texto.toStdString() << sink.texts().join(u'|').toStdString();
    for (const char *valor : {"1.000,00", "200,00", "40,00", "110,00", "5,00"})
        EXPECT_TRUE(texto.contains(QLatin1String(valor))) << valor;
    inss->close();

    auto *irrf = abre<tax::carreteiros::TForm_RelCarreteiroIrrf>("Form_RelCarreteiroIrrf");
    ASSERT_NE(irrf, nullptr);
    irrf->CheckBox_Todos->setChecked(true);
    const std::optional<print::PageDocument> paginas = irrf->MontaRelatorio();
    ASSERT_TRUE(paginas.has_value()) << sink.texts().join(u'|').toStdString();
    const QString textoDoIrrf = test::textoDoPdf(print::exportPdf(*paginas, pasta.filePath(QStringLiteral("irrf.pdf"))));
    EXPECT_TRUE(textoDoIrrf.contains(QStringLiteral("JOSE DA SILVA"))) << textoDoIrrf.toStdString();
    EXPECT_TRUE(textoDoIrrf.contains(QStringLiteral("15,50")));
    irrf->close();
}
