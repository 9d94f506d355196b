// The service centre on a fresh demo database, opened from its menu row: the demo's pickup
// waiting to be collected, its bills waiting for delivery with the detail of one, the quotation,
// the complaint waiting for its solution, everything refreshed at once, the delivery grid
// written to a workbook and read back, and an attendance about bill 9101 recorded, concluded and
// its sheet printed to PDF.
#include "appserver/db/Database.h"
#include "apps/tests/SessaoDoDemo.h"
#include "platform/data/ClientDataSet.h"
#include "platform/office/Spreadsheet.h"
#include "platform/office/Zip.h"
#include "platform/print/PageRender.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "service/AtendimentoDaCentral.h"
#include "service/CentralDeAtendimento.h"
#include "service/ExportacaoDaGrade.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TextoDoPdf.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QMdiArea>
#include <QPushButton>
#include <QTableView>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace cv;

namespace {

QStringList valores(data::ClientDataSet *d, const char *campo)
{
    QStringList r;
    for (d->first(); !d->eof(); d->next())
        r << d->fieldByName(QLatin1String(campo))->asString().trimmed();
    return r;
}

void todas(QButtonGroup *g)
{
    g->buttons().last()->setChecked(true);   // "Todos"/"Todas" close each group
}

} // namespace

TEST(CentralDaDemo, theDeskFollowsTheDemoAreasReadsABillAndExportsTheDeliveries)
{
    test::ServerFixture f;
    shell::TConfig &c = test::abreSessaoDoDemo(f, QDateTime(QDate::currentDate(), QTime(10, 0)));
    ui::RecordingMessageSink sink;
    ui::ScopedModalRunner recusa([](QDialog &) { return int(QDialog::Rejected); });
    QMdiArea area;
    area.resize(1280, 900);
    area.show();
    shell::Despacho despacho(&area, [&area] { return area.viewport()->rect(); }, c);
    auto *tela = qobject_cast<service::TForm_CentralDeAtendimento *>(test::abrePeloMenu(despacho, f, "Form_CentralDeAtendimento"));
    ASSERT_NE(tela, nullptr);
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(u'|').toStdString();

    // the demo has no quotation (the invoice screens' tests take its table as empty): one as the
    // quotation register leaves it
    f.connection()->exec(QStringLiteral("Insert into Cotacao (FilialLancamento, Controle, FilialOrigem, FilialDestino, Data, CnpjDoCliente, "
                                        "PessoaCliente, Situacao) values ('01', '000000008451', '01', '02', :D, '61.234.567/0001-17', "
                                        "'JOSE CARLOS', 'ABERTA')"),
                         {data::Param{QStringLiteral("D"), QDateTime(QDate::currentDate(), QTime(9, 0)), data::FieldType::DateTime}});
    // every period left open, every situation: the areas as the demo seeded them
    for (QCheckBox *p : {tela->CheckBox_ColetaUsarPeriodo, tela->CheckBox_REUsarPeriodo, tela->CheckBox_AtendUsarPeriodo,
                         tela->CheckBox_CotUsarPeriodo})
        p->setChecked(false);
    for (QButtonGroup *g : {tela->RadioGroup_Coleta, tela->RadioGroup_RE, tela->RadioGroup_Atend, tela->RadioGroup_Cotacao})
        todas(g);
    // the demo's quotation goes to branch 02: any destination
    tela->ComboBox_CotFilialFinal->setCurrentIndex(0);
    tela->Button_Atualizar->click();
    EXPECT_TRUE(valores(tela->ClientDataSet_ColetaConsulta, "Controle").contains(QStringLiteral("000000009201")));
    EXPECT_TRUE(valores(tela->ClientDataSet_RE, "Controle").contains(QStringLiteral("000000009101")));
    EXPECT_TRUE(valores(tela->ClientDataSet_Cotacao, "Controle").contains(QStringLiteral("000000008451")));
    EXPECT_TRUE(valores(tela->ClientDataSet_Atend, "Situacao").contains(QStringLiteral("AGUARDANDO SOLUCAO")));

    // a bill of the delivery area with its detail
    tela->mostraArea(service::AreaDaCentral::Entrega);
    ASSERT_TRUE(tela->ClientDataSet_RE->locate(QStringLiteral("FilialLancamento;Controle"),
                                               QVariantList{QStringLiteral("02"), QStringLiteral("000000009101")}));
    ASSERT_TRUE(tela->ClientDataSet_Ctrc->active());
    EXPECT_EQ(tela->ClientDataSet_Ctrc->fieldByName(QStringLiteral("Conhecimento"))->asString().trimmed(), QStringLiteral("00009101"));
    EXPECT_FALSE(tela->CtrcNf->isEmpty());

    // the delivery grid to a workbook, opened by the desktop afterwards
    QTemporaryDir pasta;
    const QString xlsx = pasta.filePath(QStringLiteral("entregas.xlsx"));
    QString aberto;
    const office::FileOpener anterior = office::setFileOpener([&](const QString &p) { aberto = p; return true; });
    tela->exporta = [&](QWidget *pai, const QTableView &grade, const QString &tipo) {
        service::ExportacaoDaCentral e;
        e.escolheArquivo = [&](QWidget *, const QString &) { return xlsx; };
        ASSERT_EQ(tipo, QStringLiteral("xlsx"));
        e.excel(pai, grade);
    };
    tela->Button_Excel->click();
    office::setFileOpener(anterior);
    EXPECT_EQ(aberto, xlsx);
    EXPECT_TRUE(sink.texts().contains(QStringLiteral("Arquivo gerado com sucesso."))) << sink.texts().join(u'|').toStdString();
    const QByteArray planilha = office::conteudoDoZip(xlsx, QStringLiteral("xl/worksheets/sheet1.xml"));
    const QByteArray textos = office::conteudoDoZip(xlsx, QStringLiteral("xl/sharedStrings.xml"));
    EXPECT_TRUE(textos.contains("Conhecimento")) << textos.left(300).toStdString();
    EXPECT_TRUE(textos.contains("00009101"));
    EXPECT_TRUE(planilha.contains("r=\"D2\""));

    // an attendance about the branch's bill 9101, as the desk records it from the toolbar
    tela->mostraArea(service::AreaDaCentral::Atendimento);
    service::AtendimentoDaCentral &atendimento = *tela->Atendimento;
    data::ClientDataSet *atend = tela->ClientDataSet_Atend;
    tela->Button_Novo->click();
    ASSERT_TRUE(atend->isEditing());
    atendimento.consultaCliente = [] { return QStringLiteral("61.234.567/0001-17"); };
    atendimento.Button_Cliente->click();
    atend->fieldByName(QStringLiteral("Contato"))->setValue(QStringLiteral("PAULO"));
    atend->fieldByName(QStringLiteral("InfomacaoOuReclamacao"))->setValue(QStringLiteral("RECLAMACAO"));
    const int ctrc = atendimento.DBComboBox_Tipo->findText(QStringLiteral("CTRC"));
    atendimento.DBComboBox_Tipo->setCurrentIndex(ctrc);
    emit atendimento.DBComboBox_Tipo->activated(ctrc);
    atendimento.DBEdit_Documento->setText(QStringLiteral("9101"));
    atendimento.ConfereDocumento();
    atendimento.Button_NovaLinhaRec->click();
    atendimento.ClientDataSet_AtendRec->fieldByName(QStringLiteral("Linha"))->setValue(QStringLiteral("MERCADORIA NAO CHEGOU AO DESTINATARIO"));
    sink.clear();
    tela->Button_Salvar->click();
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(u'|').toStdString();
    ASSERT_EQ(atend->changeCount(), 0);
    const QString controle = atend->fieldByName(QStringLiteral("Controle"))->asString().trimmed();
    const auto gravado = [&](const char *coluna) {
        return f.connection()
            ->scalar(QStringLiteral("Select %1 from CLIENTERECLAMACAO where FilialLancamento='01' and Controle=:C").arg(QLatin1String(coluna)),
                     {data::Param{QStringLiteral("C"), controle}})
            .toString()
            .trimmed();
    };
    EXPECT_EQ(gravado("ControleCtrcOuColeta"), QStringLiteral("000000009101"));
    EXPECT_EQ(gravado("Situacao"), QStringLiteral("AGUARDANDO SOLUCAO"));

    // concluded from the area's button: the server's conclusion is what the row shows
    sink.answerYes();
    atendimento.Button_Concluir->click();
    EXPECT_EQ(gravado("Situacao"), QStringLiteral("SOLUCIONADA"));
    EXPECT_EQ(atend->fieldByName(QStringLiteral("Situacao"))->asString().trimmed(), QStringLiteral("SOLUCIONADA"));
    EXPECT_FALSE(atend->isEditing());

    // its sheet to PDF
    QString pdf;
    atendimento.mostraFicha = [&](const print::PageDocument &d) { pdf = print::exportPdf(d, pasta.filePath(QStringLiteral("atendimento.pdf"))); };
    atendimento.Button_Imprimir->click();
    ASSERT_FALSE(pdf.isEmpty());
    const QString texto = test::textoDoPdf(pdf);
    for (const char *esperado : {"RELATÓRIO DE ATENDIMENTO AO CLIENTE", "RECLAMAÇÃO REF. CONHECIMENTO NÚMERO 01-00009101",
                                 "MERCADORIA NAO CHEGOU AO DESTINATARIO", "SOLUCIONADA"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.left(600).toStdString();
}
