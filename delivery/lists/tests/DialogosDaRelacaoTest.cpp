// The small windows of the delivery-list screens over their openers' datasets: the inactive
// vehicle's notes follow the selected row, Escape closes it, it has no border icons; the store
// chooser accepts the current row.
#include "delivery/lists/ConsultaAdicional.h"
#include "delivery/lists/MaisDeUmaLojaRE.h"
#include "delivery/lists/VeiculoInativo.h"
#include "platform/data/ClientDataSet.h"

#include <QAbstractItemModel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::delivery;

namespace {

// Fills a dataset in memory, without a server, and leaves it on its first row. The columns are
// text, and the values of a row are matched to campos by position, so a row must not hold more
// values than there are names.
void local(data::ClientDataSet &ds, std::initializer_list<const char *> campos, std::initializer_list<std::initializer_list<const char *>> linhas)
{
    for (const char *c : campos) {
        data::FieldDef d;
        d.name = QLatin1String(c);
        d.type = data::FieldType::String;
        d.size = 120;
        ds.fieldDefs().append(d);
    }
    ds.createDataSet();
    for (const auto &l : linhas) {
        ds.append();
        int i = 0;
        // i counts the values of this row and starts again at zero for the next, so the first
        // value goes to the first name in campos.
        for (const char *v : l)
            ds.fieldByName(QLatin1String(*(campos.begin() + i++)))->setValue(QLatin1String(v));
        ds.post();
    }
    ds.first();
}

// The grid, the dataset and the note box are tested as a chain: choosing a grid row moves the
// dataset, and that refreshes the text.
TEST(DialogosDaRelacao, veiculoInativoMostraANotaDaLinhaEscolhida)
{
    data::ClientDataSet historico;
    local(historico, {"DataEHoraDaObs", "Usuario", "Observacao"},
          {{"10/12/2026 08:00", "ANA", "PNEU FURADO"}, {"12/12/2026 09:30", "JOAO", "VEICULO VENDIDO"}});
    TForm_VeiculoInativo t(&historico);
    EXPECT_FALSE(t.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(t.windowFlags() & Qt::WindowSystemMenuHint);
    t.show();
    // No row has been chosen yet; this text comes from the constructor's own call.
    EXPECT_EQ(t.DBMemo_Observacao->toPlainText(), QStringLiteral("PNEU FURADO"));
    t.DBGrid_Historico->setCurrentIndex(t.DBGrid_Historico->model()->index(1, 0));
    EXPECT_EQ(t.DBMemo_Observacao->toPlainText(), QStringLiteral("VEICULO VENDIDO"));
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Sent straight to the dialog, so QDialog's own handling of Escape answers it. It ends in
    // reject, like the close button.
    QApplication::sendEvent(&t, &escape);
    EXPECT_FALSE(t.isVisible());
    EXPECT_EQ(t.result(), int(QDialog::Rejected));
}

// The dialog's result says only that a store was accepted; which one is read from the current row
// of the opener's dataset, so the choice has to move that row.
TEST(DialogosDaRelacao, escolhaDeLojaAceitaALinhaAtual)
{
    data::ClientDataSet lojas;
    local(lojas, {"Fantasia", "RazaoSocial", "Cidade", "Uf"},
          {{"LOJA CENTRO", "REDE ALFA LTDA", "SAO PAULO", "SP"}, {"LOJA SUL", "REDE ALFA LTDA", "CAMPINAS", "SP"}});
    TForm_MaisDeUmaLojaRE t(&lojas);
    t.show();
    // The second row is chosen because the first is current from the start and would prove
    // nothing.
    t.DBGrid_Lojas->setCurrentIndex(t.DBGrid_Lojas->model()->index(1, 0));
    t.BitBtn_Ok->click();
    EXPECT_EQ(t.result(), int(QDialog::Accepted));
    EXPECT_EQ(lojas.fieldByName("Fantasia")->asString(), QStringLiteral("LOJA SUL"));

    data::ClientDataSet adicional;
    local(adicional, {"ctrcs", "NomeDoGrupo", "CodigoDoSetor", "NomeDoSetor", "ValorAdicional"}, {{"3", "GRUPO A", "01", "CENTRO", "12"}});
    TForm_ConsultaAdicional a(&adicional);
    // Section 4, counted from zero, is the last of the five columns.
    EXPECT_EQ(a.DBGrid_Adicional->model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Valor Adicional"));
    EXPECT_EQ(a.DBGrid_Adicional->model()->rowCount(), 1);
}

} // namespace
