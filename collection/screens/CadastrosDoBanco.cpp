/*
 * Turns each entry of the bank code table into a register screen and adds its own handling of the
 * bank number. The entry supplies the names, provider, SQL and texts; RegisterScreen does the
 * rest. Leaving the bank edit stores the padded number in the row, and in the occurrence registers
 * the bank of the last posted row is offered again on a new one.
 */
#include "collection/screens/CadastrosDoBanco.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "shell/Conexao.h"
#include "shell/Formatacao.h"

#include <QLineEdit>

namespace cv::collection::screens {

namespace {

ui::RegisterConfig configuracaoDoCadastroDoBanco(const CadastroDoBanco &c, remote::ConnectionBroker *faturamento)
{
    ui::RegisterConfig r;
    r.objectName = QLatin1String(c.form);
    r.caption = QString::fromUtf8(c.titulo);
    r.dataSet = new data::ClientDataSet;
    r.dataSet->setObjectName(QLatin1String(c.dataSet));
    r.connection = shell::brokerDaTela(faturamento, QStringLiteral("Faturamento"));
    r.provider = QLatin1String(c.provider);
    r.commandText = QLatin1String(c.sql);
    r.waitMessage = QString::fromUtf8(c.espera);
    r.deleteQuestion = QString::fromUtf8(c.pergunta);
    r.columns = {ui::gridColumn("Banco", "Banco"), ui::gridColumn("Codigo", "Codigo"), ui::gridColumn("Descricao", "Descricao")};
    r.fields = {ui::editField("Banco", "Banco", ui::EditKind::Text, {}, c.ocorrencia),
                ui::editField("Codigo", "Codigo", ui::EditKind::Text, {}, c.ocorrencia), ui::editField("Descricao", "Descricao")};
    return r;
}

} // namespace

QString BancoComTresDigitos(const QString &texto)
{
    try {
        return shell::IncrementaComZeros(texto, 0, 3);
    } catch (const shell::ErroDeConversao &) {
        return texto;
    }
}

// The screen keeps a reference to the entry, so the entry must outlive it.
TForm_CadastroDoBanco::TForm_CadastroDoBanco(const CadastroDoBanco &cadastro, remote::ConnectionBroker *faturamento, QWidget *parent)
    : RegisterScreen(configuracaoDoCadastroDoBanco(cadastro, faturamento), parent), m_cadastro(cadastro)
{
    registers::BotoesDoCatalogo(this);
    auto *banco = qobject_cast<QLineEdit *>(control(QStringLiteral("Banco")));
    setFirstEdit(banco);
    // The padded number goes to the row itself: leaving the edit has already stored what was
    // typed, and a text set on the edit afterwards would stay on the screen only.
    connect(banco, &QLineEdit::editingFinished, this, [this, banco] {
        ui::DataControl *d = ui::DataControl::of(banco);
        // Nothing is written unless the row is being edited and the typed text was accepted by the
        // control.
        if (!dataSet()->isEditing() || (d && !d->commitOrReport()))
            return;
        data::Field *f = dataSet()->fieldByName(QStringLiteral("Banco"));
        // Typing "1" stores "001". When the row already holds the padded text it is not written
        // again.
        if (const QString comZeros = BancoComTresDigitos(banco->text()); comZeros != f->asString())
            f->setValue(comZeros);
    });
    // The registers without occurrences end here and keep m_bancoLembrado empty.
    if (!m_cadastro.ocorrencia)
        return;
    // Runs after a successful post, so a bank that was typed and then cancelled is not remembered.
    dataSet()->afterPost = [this](data::ClientDataSet &ds) {
        m_bancoLembrado = ds.fieldByName(QStringLiteral("Banco"))->asString().left(3);
    };
    // Before the first post there is nothing to offer, and the bank of the new row stays as it
    // came.
    connect(this, &ui::RegisterScreen::afterNew, this, [this] {
        if (!m_bancoLembrado.isEmpty())
            dataSet()->fieldByName(QStringLiteral("Banco"))->setValue(m_bancoLembrado);
    });
}

void registraCadastrosDoBanco()
{
    for (const CadastroDoBanco &c : cadastrosDoBanco()) {
        // The factory runs later, whenever a screen is opened, and reads the entry through this
        // pointer, so the table must stay in place.
        const CadastroDoBanco *cadastro = &c;
        ui::registerScreen(c.classe(), [cadastro] { return new TForm_CadastroDoBanco(*cadastro); });
    }
}

} // namespace cv::collection::screens
