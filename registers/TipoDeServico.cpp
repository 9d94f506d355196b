/*
 * Sets up the register of service types and the percentage charged for them. It builds on
 * RegisterScreen directly, so there is no search by description here. The config describes the
 * data and the columns, and the constructor then adjusts the grid and the number formats once the
 * base class has built the controls.
 */
#include "registers/TipoDeServico.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "registers/Comum.h"

#include <QHeaderView>
#include <QTableView>

namespace cv::registers {

namespace {
cv::ui::RegisterConfig configuracaoTipoDeServico(remote::ConnectionBroker *cadastro)
{
    cv::ui::RegisterConfig c;
    c.objectName = QStringLiteral("Form_TipoDeServico");
    c.caption = QString::fromUtf8("Tipos de Serviço");
    c.dataSet = new data::ClientDataSet;
    c.dataSet->setObjectName(QStringLiteral("ClientDataSet_TipoDeServico"));
    c.connection = cadastro;
    c.provider = QStringLiteral("DataSetProvider_ConhecimentoServico");
    c.commandText = QStringLiteral("Select * from CONHECIMENTOSERVICO");
    c.captions.cadastro = QString::fromUtf8("Manutenção");
    c.waitMessage = QString::fromUtf8("Aguarde! Pesquisando Tipo de Serviços");
    // The last entry of a column is its display format: a percentage of 7.5 shows as 7.50 in the
    // grid.
    c.columns = {{QStringLiteral("Servico"), QString::fromUtf8("Serviço"), 70, {}},
                 {QStringLiteral("Descricao"), QString::fromUtf8("Descrição"), 320, {}},
                 {QStringLiteral("PercentualValorDoServico"), QStringLiteral("(%) Cobrado"), 90, QStringLiteral("0.00")}};
    c.fields = {campo("Servico", "Código"), campo("Descricao", "Descrição"), campo("PercentualValorDoServico", "Percentual")};
    return c;
}
} // namespace

TForm_TipoDeServico::TForm_TipoDeServico(remote::ConnectionBroker *cadastro, QWidget *parent)
    : RegisterScreen(configuracaoTipoDeServico(conexao(cadastro, Servidor::OperacionalCadastro)), parent)
{
    ClientDataSet_TipoDeServico = dataSet();
    grid()->horizontalHeader()->setSectionsClickable(false);   // this register does not sort by title
    // The formats belong to the field objects, so they are set after an open, when the fields can
    // be found. The display and edit formats are separate settings; with both at "0.00" the value
    // looks the same while it is being typed.
    ClientDataSet_TipoDeServico->afterOpen = [](data::ClientDataSet &ds) {
        if (data::Field *f = ds.findField(QStringLiteral("PercentualValorDoServico"))) {
            f->setDisplayFormat(QStringLiteral("0.00"));
            f->setEditFormat(QStringLiteral("0.00"));
        }
    };
    // Typing starts at the code, which this constructor does not arrange to get from the server.
    setFirstEdit(control(QStringLiteral("Servico")));
}

} // namespace cv::registers
