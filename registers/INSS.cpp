/*
 * Sets up a RegisterScreen for the INSS parameters and adds its own rules: new records get a fixed
 * code, negative values are refused and LimiteMaximo is computed. configuracaoINSS builds the
 * dataset and the layout that the base class constructor receives; the constructor body then hangs
 * the rules on the dataset's open and change events. Opening the dataset ends in habilitaBotoes,
 * which decides whether a new record may be started.
 */
#include "registers/INSS.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "registers/Comum.h"
#include "registers/Regras.h"
#include "shell/RecusaDeValores.h"

#include <QToolButton>

namespace cv::registers {

using cv::data::ClientDataSet;

namespace {

// One table of names and captions feeds both the grid columns and the edit fields, so an entry
// added to it appears in both.
cv::ui::RegisterConfig configuracaoINSS(remote::ConnectionBroker *cadastro)
{
    cv::ui::RegisterConfig c;
    c.objectName = QStringLiteral("Form_INSS");
    c.caption = QStringLiteral("Tabela de INSS");
    c.dataSet = new ClientDataSet;
    c.dataSet->setObjectName(QStringLiteral("ClientDataSet_INSS"));
    c.connection = cadastro;
    c.provider = QStringLiteral("DataSetProvider_INSS");
    c.deleteQuestion = QString::fromUtf8("Deseja realmente excluir os parâmetros de INSS?");
    const char *rotulos[][2] = {{"BaseDeCalculo", "Base de cálculo"}, {"Aliquota", "Alíquota"},
                                {"SalarioBaseMinimo", "Salário-base mínimo"}, {"SalarioBaseMaximo", "Salário-base máximo"},
                                {"LimiteMaximo", "Valor máximo para recolhimento"}};
    for (const auto &r : rotulos) {
        c.columns.append({QString::fromLatin1(r[0]), QString::fromUtf8(r[1]), 0, QStringLiteral(",#0.00")});
        c.fields.append(campo(r[0], r[1]));
    }
    return c;
}

} // namespace

TForm_INSS::TForm_INSS(remote::ConnectionBroker *cadastro, QWidget *parent)
    : RegisterScreen(configuracaoINSS(conexao(cadastro, Servidor::OperacionalCadastro)), parent)
{
    controlesFechados(this, {QStringLiteral("LimiteMaximo")});
    // Runs at each open, because formats and refusals are set on the fields of the open dataset.
    // The buttons come last: whether the table is empty is known only at this point.
    dataSet()->afterOpen = [this](ClientDataSet &ds) {
        for (int i = 0; i < ds.fieldCount(); ++i)
            if (ds.field(i)->dataType() == cv::data::FieldType::Float)
                ds.field(i)->setDisplayFormat(QStringLiteral(",#0.00"));
        shell::RecusaNegativos(ds, {{QStringLiteral("BaseDeCalculo"), QString::fromUtf8("Base de cálculo")},
                                    {QStringLiteral("Aliquota"), QString::fromUtf8("Alíquota")},
                                    {QStringLiteral("SalarioBaseMinimo"), QString::fromUtf8("Salário-base mínimo")},
                                    {QStringLiteral("SalarioBaseMaximo"), QString::fromUtf8("Salário-base máximo")}});
        habilitaBotoes(!ds.isEditing());
    };
    BotoesDoCatalogo(this, {.teclaF1 = false});
    connect(this, &RegisterScreen::afterNew, this, [this] { dataSet()->fieldByName(QStringLiteral("Codigo"))->setValue(QStringLiteral("001")); });
    // Writing LimiteMaximo below is itself a change to the record; the filter on the two source
    // fields keeps it from starting the calculation again. Outside an edit nothing is computed, so
    // merely showing a row does not alter it.
    connect(dataSet(), &ClientDataSet::recordChanged, this, [this](cv::data::Field *f) {
        // the ceiling follows the rate as well as the maximum base, so a corrected rate never
        // leaves the old ceiling behind
        if (!f || !dataSet()->isEditing()
            || (f->fieldName().compare(QLatin1String("SalarioBaseMaximo"), Qt::CaseInsensitive) != 0
                && f->fieldName().compare(QLatin1String("Aliquota"), Qt::CaseInsensitive) != 0))
            return;
        const double limite = LimiteMaximoInss(dataSet()->fieldByName(QStringLiteral("Aliquota"))->asFloat(),
                                                dataSet()->fieldByName(QStringLiteral("SalarioBaseMaximo"))->asFloat());
        dataSet()->fieldByName(QStringLiteral("LimiteMaximo"))->setValue(limite);
    });
}

void TForm_INSS::habilitaBotoes(bool navegando)
{
    // The base goes first so that the state given to ToolButton_Novo here is the one that stays.
    // With a row stored, isEmpty() is false and the button is disabled even while browsing.
    RegisterScreen::habilitaBotoes(navegando);
    // one parameters row only
    if (QToolButton *novo = button(QStringLiteral("ToolButton_Novo")))
        novo->setEnabled(navegando && dataSet()->active() && dataSet()->isEmpty());
}

} // namespace cv::registers
