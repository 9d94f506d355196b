// The older load screen's road on a fresh demo, through the menu's rows: the dispatcher fills a
// load of BRA2E19 with three waiting bills and an order while the totals follow, makes its
// delivery list, writes the shipper's return file of a second load (which the server marks
// exported), and prints the period's closed loads to PDF.
#include "appserver/db/Database.h"
#include "shell/Despacho.h"
#include "shell/Menu.h"   // before the demo session, which registers its screens
#include "apps/tests/SessaoDoDemo.h"
#include "apps/tests/CaminhoNaDemo.h"
#include "loads/assembly/Carga.h"
#include "loads/assembly/CargasFechadas.h"
#include "loads/assembly/RegrasDaCarga.h"
#include "loads/assembly/TotaisDaArvore.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageRender.h"
#include "platform/ui/MessageSink.h"
#include "shell/PainelDePesquisa.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TextoDoPdf.h"

#include <QApplication>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QFile>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTableView>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace cv;

namespace {

class CargaAntigaDaDemo : public test::CaminhoNaDemo {};

QTreeWidgetItem *documentoDe(QTreeWidget *t, const QString &numero)
{
    for (QTreeWidgetItemIterator it(t); *it; ++it)
        if ((*it)->childCount() == 0 && (*it)->text(0).contains(numero))
            return *it;
    return nullptr;
}

void esperaOsTotais(loads::TForm_Carga &t)
{
    QElapsedTimer relogio;
    relogio.start();
    while (t.calculosPendentes() > 0 && relogio.elapsed() < 20000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

} // namespace

TEST_F(CargaAntigaDaDemo, oExpedidorMontaACargaGeraARelacaoEOArquivoRetorno)
{
    using loads::TForm_Carga;
    mensagens.defaultAnswer = ui::MessageResult::Yes;
    area->resize(1366, 760);
    area->show();
    despacho = std::make_unique<shell::Despacho>(area.get(), [this] { return area->viewport()->rect(); }, shell::Config());
    auto *tela = qobject_cast<TForm_Carga *>(test::abrePeloMenu(*despacho, *f, "Form_Carga"));
    ASSERT_NE(tela, nullptr) << mensagens.texts().join(u'\n').toStdString();
    tela->setAttribute(Qt::WA_DeleteOnClose, false);

    // three bills waiting at the branch and an order, by Enter, into a new load of BRA2E19
    tela->Nova();
    tela->ClientDataSet_Carga->fieldByName(QStringLiteral("PlacaDoVeiculo"))->setValue(QStringLiteral("BRA2E19"));
    tela->RadioButton_Ambos->setChecked(true);
    tela->BitBtn_PesquisarDocumentos->click();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    for (const char *numero : {"00009101", "00009106", "00009107", "PEDIDO 8801"}) {
        QTreeWidgetItem *no = documentoDe(tela->TreeView_Disponiveis, QLatin1String(numero));
        ASSERT_NE(no, nullptr) << numero << mensagens.texts().join(u'\n').toStdString();
        tela->TreeView_Disponiveis->setCurrentItem(no);
        QApplication::sendEvent(tela->TreeView_Disponiveis, &enter);
    }
    esperaOsTotais(*tela);
    EXPECT_EQ(tela->TotaisSelecionados.notas->text(), QStringLiteral("4"));
    // the three bills of 1.250,00 and the order of 1.840,50
    EXPECT_EQ(tela->TotaisSelecionados.valor->text(), QStringLiteral("5.590,50"));
    EXPECT_EQ(tela->tipoDaCarga(), QLatin1String(loads::TipoAmbos));
    tela->BitBtn_Salvar->click();
    const QString numero = tela->ClientDataSet_Carga->fieldByName(QStringLiteral("NumeroDaCarga"))->asString().trimmed();
    ASSERT_NE(numero, QLatin1String(loads::CargaNova)) << mensagens.texts().join(u'\n').toStdString();
    EXPECT_EQ(texto(QStringLiteral("Select Tipo from Carga where FilialLancamento='01' and NumeroDaCarga='") + numero + u'\''),
              QLatin1String(loads::TipoAmbos));

    // the delivery list: the warning about the order answered yes, the order left out
    mensagens.clear();
    tela->BitBtn_GerarRE->click();
    EXPECT_TRUE(mensagens.texts().contains(QString::fromUtf8("Relação de Entrega Gerada com sucesso!")))
        << mensagens.texts().join(u'\n').toStdString();
    EXPECT_EQ(texto(QStringLiteral("Select Situacao from Carga where FilialLancamento='01' and NumeroDaCarga='") + numero + u'\''),
              QLatin1String(loads::CargaGerada));
    EXPECT_EQ(texto(QStringLiteral("Select Count(*) from ConhecimentoAEmbarcar where FilialLancamento='02' and Controle in ('000000009101', '000000009106', "
                                   "'000000009107') and Situacao='EM ENTREGA'")),
              QStringLiteral("3"));

    // the other order on a second load, and its return file
    tela->Nova();
    tela->ClientDataSet_Carga->fieldByName(QStringLiteral("PlacaDoVeiculo"))->setValue(QStringLiteral("ABC-1234"));
    tela->RadioButton_Pedidos->setChecked(true);
    tela->BitBtn_PesquisarDocumentos->click();
    QTreeWidgetItem *pedido = documentoDe(tela->TreeView_Disponiveis, QStringLiteral("PEDIDO 8802"));
    ASSERT_NE(pedido, nullptr);
    tela->move(pedido, true);
    tela->BitBtn_Salvar->click();
    const QString segunda = tela->ClientDataSet_Carga->fieldByName(QStringLiteral("NumeroDaCarga"))->asString().trimmed();
    tela->PageControl->setCurrentWidget(tela->TabSheet_Pesquisa);
    tela->DBGrid_Cargas->selectRow(0);
    tela->executaRetorno = [this](loads::TForm_MontagemCargaArquivoRetorno &d) {
        d.definePasta(home.path());
        d.Edit_NomeDoArquivo->setText(QStringLiteral("retorno"));
        return true;
    };
    tela->BitBtn_ArquivoRetorno->click();
    QFile arquivo(home.path() + QStringLiteral("/retorno.TXT"));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly)) << mensagens.texts().join(u'\n').toStdString();
    EXPECT_EQ(QString::fromLatin1(arquivo.readAll()), QStringLiteral("ABC1234,NORMAL,61.234.567/0001-17,0000008802\r\n"));
    EXPECT_EQ(texto(QStringLiteral("Select Situacao from Carga where FilialLancamento='01' and NumeroDaCarga='") + segunda + u'\''),
              QLatin1String(loads::CargaExportada));
    tela->close();
    delete tela;

    // the period's closed loads, to PDF
    QList<print::PageDocument> previas;
    print::setPagePreviewHook([&previas](const print::PageDocument &d) { previas << d; });
    const auto semHook = qScopeGuard([] { print::setPagePreviewHook({}); });
    auto *relatorio = qobject_cast<loads::TForm_RelacaoDeCargasFechadas *>(test::abrePeloMenu(*despacho, *f, "Form_RelacaoDeCargasFechadas"));
    ASSERT_NE(relatorio, nullptr);
    relatorio->setAttribute(Qt::WA_DeleteOnClose, false);
    // the loads carry the server's date: the session's clock or the machine's
    relatorio->painel()->inicio->setDate(QDate(2026, 6, 1));
    relatorio->painel()->fim->setDate(QDate::currentDate());
    relatorio->BitBtn_Preview->click();
    ASSERT_EQ(previas.size(), 1) << mensagens.texts().join(u'\n').toStdString();
    const QString pdf = home.path() + QStringLiteral("/cargas-fechadas.pdf");
    ASSERT_EQ(print::exportPdf(previas[0], pdf), pdf);
    const QString textoDoPdf = test::textoDoPdf(pdf);
    for (const QString &n : {numero.right(8), segunda.right(8)})
        EXPECT_TRUE(textoDoPdf.contains(n)) << n.toStdString() << "\n" << textoDoPdf.toStdString();
    relatorio->close();
    delete relatorio;
}
