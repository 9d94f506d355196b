/*
 * Shows a product list on one tab and the chosen product's balance at each branch on another. The
 * constructor builds both grids but loads only the products. Switching to the second tab calls
 * MostraSaldos, which reads the current product record and reopens the balance query with its
 * code. Balances are therefore fetched anew on each switch to that tab, not while the user moves
 * through the products.
 */
#include "registers/SaldosEmEstoque.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/RegisterScreen.h"
#include "registers/Comum.h"
#include "registers/FrotaComum.h"
#include "shell/ConsultaComum.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::registers {

using data::ClientDataSet;

TForm_SaldosEmEstoque::TForm_SaldosEmEstoque(remote::ConnectionBroker *cadastro, QWidget *parent) : QWidget(parent)
{
    remote::ConnectionBroker *b = conexao(cadastro, Servidor::OperacionalCadastro);
    setObjectName(QStringLiteral("Form_SaldosEmEstoque"));
    setWindowTitle(QStringLiteral("Saldos em estoque"));
    // The window deletes itself when closed, so it must be created with new, and pointers to it
    // end with the close.
    setAttribute(Qt::WA_DeleteOnClose);
    const QString geral = QStringLiteral("DataSetProvider_Geral");
    ClientDataSet_Produto = novoDataSet(this, "ClientDataSet_Produto", b, geral, QStringLiteral("Select * From CHECKLISTPRODUTO"));
    // The left join keeps a balance whose branch has no Filial record; its Sigla is then empty.
    // The product code is bound later, in MostraSaldos.
    ClientDataSet_Saldo = novoDataSet(this, "ClientDataSet_Saldo", b, geral,
                                      QStringLiteral("select PE.*, F.Sigla from CHECKLISTPRODUTOESTOQUE PE left join Filial F on (F.Filial = PE.Filial) "
                                                     "where PE.CodigoDoProduto = :CodigoDoProduto "));

    auto *raiz = new QVBoxLayout(this);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    raiz->addWidget(PageControl, 1);
    auto *produtos = new QWidget;
    auto *pv = new QVBoxLayout(produtos);
    pv->addWidget(shell::CriaGradeConsulta(produtos, ClientDataSet_Produto,
                                           {{QStringLiteral("CodigoDoProduto"), QStringLiteral("Codigo"), 80, {}},
                                            {QStringLiteral("Descricao"), QStringLiteral("Descrição"), 320, {}}},
                                           QStringLiteral("DBGrid_Produto")));
    PageControl->addTab(produtos, QStringLiteral("Produtos"));
    auto *saldos = new QWidget;
    auto *sv = new QVBoxLayout(saldos);
    Label_Produto = new QLabel(saldos);
    Label_Produto->setObjectName(QStringLiteral("Label_Produto"));
    sv->addWidget(Label_Produto);
    DBGrid_Saldo = shell::CriaGradeConsulta(saldos, ClientDataSet_Saldo,
                                            {{QStringLiteral("Filial"), QStringLiteral("Filial"), 50, {}},
                                             {QStringLiteral("Sigla"), QStringLiteral("Sigla"), 70, {}},
                                             {QStringLiteral("Saldo"), QStringLiteral("Saldo"), 100, QStringLiteral("###,##0.00")}},
                                            QStringLiteral("DBGrid_Saldo"));
    sv->addWidget(DBGrid_Saldo, 1);
    Label_SemSaldo = new QLabel(QStringLiteral("PRODUTO SEM SALDO"), saldos);
    Label_SemSaldo->setObjectName(QStringLiteral("Label_SemSaldo"));
    Label_SemSaldo->setAlignment(Qt::AlignCenter);
    sv->addWidget(Label_SemSaldo, 1);
    PageControl->addTab(saldos, QStringLiteral("Saldos"));
    auto *fechar = new QPushButton(QStringLiteral("Fechar"), this);
    raiz->addWidget(fechar, 0, Qt::AlignRight);
    connect(fechar, &QPushButton::clicked, this, &QWidget::close);
    // Index 1 is the "Saldos" tab because it is added second; reordering the tabs means changing
    // this test. Connecting after both addTab calls keeps the signal sent for the first tab from
    // reaching the handler.
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 1)
            MostraSaldos();
    });
    shell::AbreComEspera(*ClientDataSet_Produto, QString());
    resize(480, 380);
}

// Relies on the product data set standing on the wanted record.
void TForm_SaldosEmEstoque::MostraSaldos()
{
    Label_Produto->setText(texto(ClientDataSet_Produto, "CodigoDoProduto") + QStringLiteral(" - ") + texto(ClientDataSet_Produto, "Descricao"));
    // Closed first so that the open below runs the query again with the new code instead of
    // keeping the previous product's rows.
    ClientDataSet_Saldo->close();
    ClientDataSet_Saldo->setParam(QStringLiteral("CodigoDoProduto"), texto(ClientDataSet_Produto, "CodigoDoProduto"));
    const bool tem = shell::AbreComEspera(*ClientDataSet_Saldo, QString());
    // The grid and the message share the same place in the layout, so one is hidden whenever the
    // other is shown.
    DBGrid_Saldo->setVisible(tem);
    Label_SemSaldo->setVisible(!tem);
}

void TForm_SaldosEmEstoque::keyPressEvent(QKeyEvent *e)
{
    // A key that capturaNoCtrlK reports as handled stops here; the rest keep QWidget's normal
    // handling.
    if (capturaNoCtrlK(this, e))
        return;
    QWidget::keyPressEvent(e);
}

} // namespace cv::registers
