/*
 * Supplies what the look-up dialogs share: broker choice, LIKE escaping, the result grid, opening
 * a query with its errors shown, shortcut keys and the button row. A dialog gives its dataset a
 * broker, hands it to CriaGradeConsulta and then searches through AbreConsulta or AbreComEspera;
 * the grid follows by way of signals from the model and the dataset. The two broker overrides are
 * the only state kept here. They are read when a broker is asked for, so they have to be set
 * before a dialog that takes its broker in its constructor is built.
 */
#include "shell/ConsultaComum.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Conexao.h"
#include "shell/DiversosTela.h"
#include "shell/Processa.h"

#include <QDialog>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeySequence>
#include <QShortcut>
#include <QTableView>

namespace cv::shell {

namespace {
// Overrides that are not owned here: whoever sets one keeps that broker alive until it is set back
// to null.
remote::ConnectionBroker *g_licenca = nullptr;
remote::ConnectionBroker *g_comercial = nullptr;
} // namespace

QString EscapaLike(const QString &texto)
{
    QString s;
    s.reserve(texto.size() + 4);
    for (QChar c : texto) {
        // The escape character is itself escaped, otherwise a typed backslash would act on the
        // character after it. A typed 50%_A becomes 50\%\_A and matches only that text.
        if (c == u'\\' || c == u'%' || c == u'_' || c == u'[')
            s += u'\\';
        s += c;
    }
    return s;
}

remote::ConnectionBroker &BrokerLicenca()
{
    return g_licenca ? *g_licenca : *dmConexao().ConnectionBroker_Licenca;
}

remote::ConnectionBroker &BrokerComercial()
{
    return g_comercial ? *g_comercial : *dmConexao().ConnectionBroker_Comercial;
}

void DefineBrokersDasConsultas(remote::ConnectionBroker *licenca, remote::ConnectionBroker *comercial)
{
    g_licenca = licenca;
    g_comercial = comercial;
}

QString CpfDoTextoDoCnpj(const QString &m)
{
    // Typed into the mask 99.999.999/9999-99, the CPF 12345678901 reads "12.345.678/901 -  ",
    // blank at index 14, and the pieces below give "123.456.789-01". The size is tested first
    // because at(14) needs 15 characters.
    if (m.size() < 15 || m.at(14) != u' ')
        return m;
    return m.mid(0, 2) + m.mid(3, 1) + u'.' + m.mid(4, 2) + m.mid(7, 1) + u'.' + m.mid(8, 2) + m.mid(11, 1) + u'-' + m.mid(12, 2);
}

bool MascaraCnpjVazia(const QString &texto)
{
    // Trimming removes the outer blanks of an unfilled mask, so the literals below begin at its
    // first separator and end at its last.
    const QString t = texto.trimmed();
    return t.isEmpty() || t == u"./-" || t == u".   .   /    -" || t == u".   .   -";
}

QTableView *CriaGradeConsulta(QWidget *parent, data::ClientDataSet *ds, const QList<data::DataSetModel::Column> &colunas,
                              const QString &nome)
{
    auto *grade = new QTableView(parent);
    grade->setObjectName(nome);
    auto *model = new data::DataSetModel(grade);
    model->setReadOnly(true);
    model->setColumns(colunas);
    model->setDataSet(ds);
    grade->setModel(model);
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->setSelectionMode(QAbstractItemView::SingleSelection);
    grade->verticalHeader()->setDefaultSectionSize(grade->fontMetrics().height() + 6);
    grade->verticalHeader()->hide();
    grade->horizontalHeader()->setSectionsClickable(true);
    grade->horizontalHeader()->setStretchLastSection(true);

    auto larguras = [grade, model] {
        const auto cols = model->columns();
        for (int i = 0; i < model->columnCount(); ++i) {
            // A column with a positive width gets exactly that; any other fits its content, up to
            // 320 pixels, so that one long text cannot crowd out the rest.
            if (i < cols.size() && cols.at(i).width > 0)
                grade->setColumnWidth(i, cols.at(i).width);
            else {
                grade->resizeColumnToContents(i);
                grade->setColumnWidth(i, std::min(grade->columnWidth(i), 320));
            }
        }
    };
    QObject::connect(model, &QAbstractItemModel::modelReset, grade, larguras);
    auto segue = [grade, model] {
        // the model lets go of a dataset being destroyed, and says so with a reset
        data::ClientDataSet *ds = model->dataSet();
        if (!ds)
            return;
        // recNo counts from 1 and rows from 0, so record 5 is row 4; a closed dataset gives -1 and
        // selects nothing. Comparing with the current row stops this slot and the
        // currentRowChanged handler below from calling each other without end.
        const int r = ds->active() ? ds->recNo() - 1 : -1;
        if (r >= 0 && r < model->rowCount() && grade->currentIndex().row() != r)
            grade->setCurrentIndex(model->index(r, std::max(grade->currentIndex().column(), 0)));
    };
    QObject::connect(ds, &data::ClientDataSet::scrolled, grade, segue);
    QObject::connect(model, &QAbstractItemModel::modelReset, grade, segue);
    // This has to come after setModel, which gives the view a new selection model. The handler is
    // the other half of segue: selecting row 4 moves the dataset to record 5, unless it is already
    // there.
    QObject::connect(grade->selectionModel(), &QItemSelectionModel::currentRowChanged, grade, [ds](const QModelIndex &cur) {
        if (!cur.isValid() || !ds->active() || ds->recNo() == cur.row() + 1)
            return;
        try {
            ds->setRecNo(cur.row() + 1);
        } catch (const std::exception &) {
            // a row that went away is simply not followed
        }
    });
    QObject::connect(grade->horizontalHeader(), &QHeaderView::sectionClicked, grade, [model, ds](int coluna) {
        const data::Field *f = model->fieldAt(coluna);
        // Ordering is done by the dataset and not by the view, so it needs an open dataset and a
        // field of kind Data; a click on another column does nothing.
        if (!f || f->fieldKind() != data::FieldKind::Data || !ds->active())
            return;
        try {
            ds->setIndexFieldNames(f->fieldName());
        } catch (const std::exception &) {
            // columns that cannot be ordered stay as they are
        }
    });
    return grade;
}

namespace {

// Opens under the wait window; false when the server refused (message shown, left closed).
bool abreMostrandoErro(data::ClientDataSet &ds, const QString &textoDeEspera)
{
    // Closing first makes a repeated search fetch again, and a failed open cannot leave the
    // earlier rows on show.
    ds.close();
    const bool espera = !textoDeEspera.isEmpty();
    if (espera)
        MostraProcessa(textoDeEspera);
    try {
        ds.open();
    } catch (const data::RemoteError &e) {
        // The wait window is taken down before the message, so the two are not up together.
        if (espera)
            FechaProcessa();
        ui::showMessage(e.message());
        return false;
    } catch (const data::DataSetError &e) {
        if (espera)
            FechaProcessa();
        ui::showMessage(e.message());
        return false;
    }
    if (espera)
        FechaProcessa();
    return true;
}

} // namespace

bool AbreComEspera(data::ClientDataSet &ds, const QString &textoDeEspera)
{
    // False covers both a failed open and an empty result; a caller that must tell them apart
    // looks at ds.active(), as the street search does.
    return abreMostrandoErro(ds, textoDeEspera) && !ds.isEmpty();
}

bool AbreConsulta(data::ClientDataSet &ds, const QString &sql, const QList<data::Param> &params, const QString &textoDeEspera)
{
    ds.close();
    ds.setCommandText(sql);
    // The whole list is replaced, so no parameter of an earlier search stays bound.
    ds.params() = params;
    return abreMostrandoErro(ds, textoDeEspera);
}

// The shortcuts hold ds as a plain pointer and live as long as dialogo, so ds must not be
// destroyed before the dialog stops taking keys. A null ds installs Ctrl+K alone.
void InstalaTeclasDeConsulta(QDialog *dialogo, data::ClientDataSet *ds, int teclaAnterior, int teclaProxima)
{
    auto atalho = [dialogo](const QKeySequence &k, std::function<void()> f) {
        auto *s = new QShortcut(k, dialogo);
        // With this context the keys work whichever control of the dialog has the focus.
        s->setContext(Qt::WindowShortcut);
        QObject::connect(s, &QShortcut::activated, dialogo, std::move(f));
    };
    if (ds) {
        atalho(QKeySequence(teclaAnterior), [ds] { if (ds->active()) ds->prior(); });
        atalho(QKeySequence(teclaProxima), [ds] { if (ds->active()) ds->next(); });
    }
    atalho(QKeySequence(Qt::CTRL | Qt::Key_K), [] {
        // Qt does not support exceptions leaving a slot, so a failed capture ends as a message.
        try {
            CapturaTela();
        } catch (const std::exception &e) {
            ui::showMessage(QString::fromUtf8(e.what()));
        }
    });
}

} // namespace cv::shell

// Registration last: it names every look-up screen.
#include "shell/Cep.h"
#include "shell/CidadeCon.h"
#include "shell/CidadeConsulta.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/ClienteConsulta.h"
#include "shell/ConsultaCidade2.h"
#include "shell/ConsultaCidadeEstado.h"
#include "shell/ConsultaRua.h"
#include "shell/PesquisaCliente.h"

namespace cv::shell {

void RegistraTelasDeConsulta()
{
    // Each entry stores a factory, and no dialog is built until it is called. Every call makes a
    // new one without a parent, so a TForm_ConsultaRua opened this way is not the one instancia()
    // keeps.
    ui::registerScreen(QStringLiteral("TForm_Cep"), [] { return new TForm_Cep; });
    ui::registerScreen(QStringLiteral("TForm_CidadeConsulta"), [] { return new TForm_CidadeConsulta; });
    ui::registerScreen(QStringLiteral("TForm_CidadeCon"), [] { return new TForm_CidadeCon; });
    ui::registerScreen(QStringLiteral("TForm_ConsultaRua"), [] { return new TForm_ConsultaRua; });
    ui::registerScreen(QStringLiteral("TForm_ConsultaCidade2"), [] { return new TForm_ConsultaCidade2; });
    ui::registerScreen(QStringLiteral("TForm_ConsultaCidadeEstado"), [] { return new TForm_ConsultaCidadeEstado; });
    ui::registerScreen(QStringLiteral("TForm_ClienteBasicoConsulta"), [] { return new TForm_ClienteBasicoConsulta; });
    ui::registerScreen(QStringLiteral("TForm_PesquisaCliente"), [] { return new TForm_PesquisaCliente; });
    ui::registerScreen(QStringLiteral("TForm_ClienteConsultaCompleta"), [] { return new TForm_ClienteConsultaCompleta; });
}

QHBoxLayout *LinhaOkCancelar(QDialog *dialogo, QPushButton *&ok, QPushButton *&cancelar)
{
    // The layout starts without a parent, and the caller has to add it to the dialog's own layout,
    // which then owns it. The two buttons come back through the references, so the dialog's
    // members point to nothing usable before this call.
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    ok = new QPushButton(QStringLiteral("OK"), dialogo);
    ok->setEnabled(false);
    cancelar = new QPushButton(QStringLiteral("Cancelar"), dialogo);
    botoes->addWidget(ok);
    botoes->addWidget(cancelar);
    QObject::connect(ok, &QPushButton::clicked, dialogo, &QDialog::accept);
    QObject::connect(cancelar, &QPushButton::clicked, dialogo, &QDialog::reject);
    return botoes;
}

QPushButton *BotaoFechar(QDialog *dialogo, QHBoxLayout *linha)
{
    auto *fechar = new QPushButton(QStringLiteral("&Fechar"), dialogo);
    fechar->setObjectName(QStringLiteral("BitBtn_Fechar"));
    // As an auto-default button it could be the one Enter presses, closing the dialog while the
    // user is typing.
    fechar->setAutoDefault(false);
    linha->addWidget(fechar);
    QObject::connect(fechar, &QPushButton::clicked, dialogo, &QDialog::reject);
    return fechar;
}

} // namespace cv::shell
