/*
 * Sets up the register of form codes, keeps each code padded to four digits and prints a ruler
 * page for aligning the printer. A free function builds the configuration before the base class
 * exists, and the constructor then hooks into the dataset and the code control. Padding runs by
 * two routes, the field's change handler and the focus filter, and both use the same conversion.
 * The toolbar button and F1 both end in the same print routine, which depends on the current row.
 */
#include "registers/FormularioCodigo.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/print/TextJob.h"
#include "platform/ui/DataControls.h"
#include "registers/Comum.h"
#include "registers/Formulario.h"
#include "shell/Formatacao.h"

#include <QEvent>
#include <QToolButton>

namespace cv::registers {

using cv::data::ClientDataSet;

QString CodigoDoFormularioComZeros(const QString &texto)
{
    // Adding 0 changes no value, so the call only pads: " 12 " is trimmed and becomes "0012". Text
    // that fails the conversion comes back untrimmed, exactly as it was given.
    try {
        return shell::IncrementaComZeros(texto.trimmed(), 0, 4);
    } catch (const shell::ErroDeConversao &) {
        return texto;
    }
}

QString LinhaDaRegua(int linha)
{
    QString r(130, u'.');
    // Column numbers start at 1 and string positions at 0, hence the -1. Column 40 puts "4" at
    // position 39; column 100 gives 10 % 10 and so "0", and column 130 gives "3".
    for (int coluna = 10; coluna <= 130; coluna += 10)
        r[coluna - 1] = QChar(u'0' + (coluna / 10) % 10);
    const QString inicio = linha % 10 == 0 ? QString::number(linha) : QString::number(linha % 10);
    r.replace(0, inicio.size(), inicio);
    return r;
}

void ImprimeReguaDeAlinhamento(print::TextJob &job)
{
    for (int linha = 1; linha <= 36; ++linha)
        job.print(linha, 1, LinhaDaRegua(linha));
}

QStringList tiposDeFormulario(data::ProviderConnection *c)
{
    QStringList r;
    try {
        // The type is taken by position, so it must stay the first column that the query returns.
        for (const auto &row : consulta(c, QStringLiteral("Select * From FORMULARIO")).rows)
            r.append(row.value(0).toString().trimmed());
    } catch (const std::exception &) {
        // without the server the list stays empty; opening the rows reports the failure
    }
    return r;
}

namespace {
cv::ui::RegisterConfig configuracaoFormularioCodigo(remote::ConnectionBroker *operacional)
{
    cv::ui::RegisterConfig c;
    c.objectName = QStringLiteral("Form_FormularioCodigo");
    c.caption = QStringLiteral("Cadastro de códigos de Formulários");
    c.dataSet = new ClientDataSet;
    c.dataSet->setObjectName(QStringLiteral("ClientDataSet_FormularioCodigo"));
    c.connection = operacional;
    c.provider = QStringLiteral("DataSetProvider_FormularioCodigo");
    c.commandText = QStringLiteral("Select * From FORMULARIOCODIGO");
    c.captions.cadastro = QStringLiteral("Código do Formulário");
    c.deleteQuestion = perguntaExcluirFormulario();
    c.waitMessage = QStringLiteral("Aguarde! Pesquisando Formulários");
    c.columns = {{QStringLiteral("TipoDeFormulario"), QStringLiteral("Tipo de Formulario"), 220, {}},
                 {QStringLiteral("CodigoDoFormulario"), QStringLiteral("Código"), 70, {}},
                 {QStringLiteral("Descricao"), QStringLiteral("Descrição"), 320, {}}};
    // The type list is queried here, while the screen is being constructed, and is not refreshed
    // by this code afterwards.
    c.fields = {campo("TipoDeFormulario", "Tipo de Formulário", cv::ui::EditKind::Combo, tiposDeFormulario(operacional)),
                campo("CodigoDoFormulario", "Código"), campo("Descricao", "Descrição")};
    return c;
}
} // namespace

TForm_FormularioCodigo::TForm_FormularioCodigo(remote::ConnectionBroker *operacional, QWidget *parent)
    : RegisterScreen(configuracaoFormularioCodigo(conexao(operacional, Servidor::Operacional)), parent)
{
    ClientDataSet_FormularioCodigo = dataSet();
    // the code is kept with four digits whatever was typed
    ClientDataSet_FormularioCodigo->afterOpen = [](ClientDataSet &ds) {
        // A result without this column is tolerated: no handler is attached and the open goes on.
        if (data::Field *f = ds.findField(QStringLiteral("CodigoDoFormulario")))
            f->onChange = [](data::Field &campo) {
                const QString texto = campo.asString();
                const QString codigo = CodigoDoFormularioComZeros(texto);
                // Writing only when the text differs stops the handler from chasing its own
                // change: "7" is replaced by "0007", and a second pass finds nothing to do.
                if (codigo != texto)
                    campo.setValue(codigo);
            };
    };
    auto *ajuda = addToolButton(QStringLiteral("ToolButton_Ajuda"), QStringLiteral("Ajuda"), QStringLiteral("Página de alinhamento"));
    connect(ajuda, &QToolButton::clicked, this, [this] { Ajuda(); });
    if (QWidget *campo = control(QStringLiteral("CodigoDoFormulario")))
        campo->installEventFilter(this);
}

bool TForm_FormularioCodigo::Ajuda()
{
    ClientDataSet *ds = dataSet();
    // The order matters: the field is read only once the dataset is known to be open and to have a
    // row. The comparison needs the padded form, so a stored "2" does not print.
    if (!ds->active() || ds->isEmpty() || ds->fieldByName(QStringLiteral("CodigoDoFormulario"))->asString().trimmed() != u"0002")
        return false;
    print::TextSettings s;
    s.printer = print::PrinterModel::Epson;
    s.port = QStringLiteral("LPT1");
    // Lines and columns must match the ruler, which is 36 lines of 130 characters.
    s.lines = 36;
    s.columns = 130;
    s.lpi = print::LinesPerInch::Seis;
    s.pitch = print::Pitch::S12cpp;
    print::TextJob job(s);
    if (!job.setup())
        return false;
    job.open();
    ImprimeReguaDeAlinhamento(job);
    return job.close();
}

// Leaving the code field writes it back padded, even when nothing was typed ("" -> "0000").
bool TForm_FormularioCodigo::eventFilter(QObject *watched, QEvent *event)
{
    QWidget *campo = control(QStringLiteral("CodigoDoFormulario"));
    if (event->type() == QEvent::FocusOut && campo && watched == campo) {
        ClientDataSet *ds = dataSet();
        // An untouched field raises no change, so the change handler alone would not pad it.
        // Outside editing nothing is written, and moving the focus through a browsed row leaves it
        // as it is.
        if (ds->isEditing()) {
            // The control's pending text must reach the field first; otherwise the old value would
            // be padded.
            if (ui::DataControl *c = ui::DataControl::of(campo))
                c->commit();
            data::Field *f = ds->fieldByName(QStringLiteral("CodigoDoFormulario"));
            const QString texto = f->asString();
            const QString codigo = CodigoDoFormularioComZeros(texto);
            if (codigo != texto || f->isNull())
                f->setValue(codigo);
        }
    }
    return RegisterScreen::eventFilter(watched, event);
}

bool TForm_FormularioCodigo::handleKey(int key, Qt::KeyboardModifiers)
{
    if (key != Qt::Key_F1)
        return false;
    // F1 counts as handled even when the current code prints nothing.
    Ajuda();
    return true;
}

} // namespace cv::registers
