/*
 * Turns one refused row of an apply into a dialog, and the user's answer into a ReconcileAction.
 * TrataErroDeAtualizacao copies the event's values as text into CampoDoErro entries,
 * ErroDeAtualizacao works out columns and rows from them, and TForm_Erro shows these and sends
 * typed cells back through digita. After OK under Correct, the typed texts are converted and
 * written into the event's new values. The text kUnchanged marks a value that is absent or does
 * not differ, and both the conflict column and the filters depend on it. TrataRecusaDoServidor
 * stands in front for screens that want the dialog for conflicts only.
 */
#include "shell/Erro.h"

#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace cv::shell {

using cv::data::FieldType;

namespace {
// These stay in English while the rest of the dialog is Portuguese.
QString textoDoTipo(UpdateKind k)
{
    switch (k) {
    case UpdateKind::Insert: return QStringLiteral("Inserted");
    case UpdateKind::Delete: return QStringLiteral("Deleted");
    default: return QStringLiteral("Modified");
    }
}
QString textoDaAcao(ReconcileAction a)
{
    // Indexed by the enum's number, so the order has to follow the declaration of ReconcileAction,
    // and an added action needs its text here.
    static const char *const texts[] = {"Skip", "Abort", "Merge", "Correct", "Cancel", "Refresh"};
    return QString::fromLatin1(texts[int(a)]);
}
} // namespace

QString ValorComoTexto(const QVariant &value, FieldType type)
{
    // The order of the tests matters: an invalid variant means no value was given, a blob is never
    // printed even when null, and a null of another type is an empty text.
    if (!value.isValid())
        return kUnchanged;
    if (type == FieldType::Blob)
        return QStringLiteral("(Binary)");
    if (value.isNull())
        return QString();
    switch (type) {
    case FieldType::Date: return cv::text::dateToStr(value.toDate());
    case FieldType::DateTime: return cv::text::dateTimeToStr(value.toDateTime());
    case FieldType::Float:
    case FieldType::Currency:
    case FieldType::Decimal: return cv::text::floatToStr(value.toDouble());
    default: return value.toString();
    }
}

// --- the grid's rules ---------------------------------------------------------------------

ErroDeAtualizacao::ErroDeAtualizacao(UpdateKind kind, QList<CampoDoErro> campos)
    : m_kind(kind), m_campos(std::move(campos))
{
    // Reads m_campos, since campos has been moved from. The outcome is fixed here; later changes
    // through campos() do not alter the columns.
    for (const auto &c : m_campos)
        if (c.atual != kUnchanged)
            m_conflito = true;
    // Field Name always takes index 0, which is why 0 can mean an absent column. A modified row in
    // conflict has Modified Value at 1, Conflicting Value at 2 and Original Value at 3; without a
    // conflict Original Value moves to 2.
    m_colunas << QStringLiteral("Field Name");
    if (m_kind == UpdateKind::Delete) {
        m_antigo = int(m_colunas.size());
        m_colunas << QStringLiteral("Original Value");
    } else {
        m_novo = int(m_colunas.size());
        m_colunas << textoDoTipo(m_kind) + QStringLiteral(" Value");
    }
    if (m_conflito) {
        m_atual = int(m_colunas.size());
        m_colunas << QStringLiteral("Conflicting Value");
    }
    if (m_kind == UpdateKind::Modify) {
        m_antigo = int(m_colunas.size());
        m_colunas << QStringLiteral("Original Value");
    }
}

QList<ReconcileAction> ErroDeAtualizacao::acoes() const
{
    QList<ReconcileAction> a{ReconcileAction::Skip, ReconcileAction::Cancel, ReconcileAction::Correct};
    // Both actions need a server value to work with. Abort is not among the choices; it is what
    // leaving the dialog without OK gives.
    if (m_atual > 0)
        a << ReconcileAction::Refresh << ReconcileAction::Merge;
    return a;
}

QList<QStringList> ErroDeAtualizacao::linhas(ReconcileAction acao, bool soConflitos, bool soModificados,
                                             QList<int> *linhaDoCampo) const
{
    QList<QStringList> out;
    if (linhaDoCampo)
        linhaDoCampo->clear();
    for (int i = 0; i < m_campos.size(); ++i) {
        const CampoDoErro &c = m_campos.at(i);
        if ((soConflitos && c.atual == kUnchanged) || (soModificados && c.novo == kUnchanged))
            continue;
        QStringList row(m_colunas.size());
        row[0] = c.nome;
        // The row previews what the action would leave. For a field read as 10, changed to 12 and
        // now 15 on the server, the new, conflicting and original columns show 12, 15, 10 under
        // Skip; 12, 15, 15 under Merge; unchanged, 15, 10 under Cancel; and unchanged, 15, 15
        // under Refresh. Correct looks like Skip until something is typed.
        if (m_novo > 0) {
            if (acao == ReconcileAction::Correct && c.editado)
                row[m_novo] = c.digitado;
            else if (acao == ReconcileAction::Cancel || acao == ReconcileAction::Refresh)
                row[m_novo] = kUnchanged;
            else
                row[m_novo] = c.novo;
        }
        if (m_atual > 0)
            row[m_atual] = c.atual;
        if (m_antigo > 0) {
            if ((acao == ReconcileAction::Merge || acao == ReconcileAction::Refresh) && c.atual != kUnchanged)
                row[m_antigo] = c.atual;
            else
                row[m_antigo] = c.antigo;
        }
        out << row;
        if (linhaDoCampo)
            linhaDoCampo->append(i);
    }
    if (out.isEmpty()) {
        QStringList row(m_colunas.size());
        row[0] = QStringLiteral("<No Records>");
        out << row;
        if (linhaDoCampo)
            linhaDoCampo->append(-1);
    }
    return out;
}

void ErroDeAtualizacao::digita(int campo, const QString &texto)
{
    // Also turns away the -1 that stands for the placeholder row.
    if (campo < 0 || campo >= m_campos.size())
        return;
    m_campos[campo].digitado = texto;
    // The flag tells a cell emptied on purpose from one never touched.
    m_campos[campo].editado = true;
}

// --- the dialog ---------------------------------------------------------------------------

TForm_Erro::TForm_Erro(const QString &nomeDoDataSet, ErroDeAtualizacao erro, const QString &mensagem,
                       const QString &contexto, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
    , m_erro(std::move(erro))
{
    setObjectName(QStringLiteral("Form_Erro"));
    setWindowTitle(QStringLiteral("Update Error - %1").arg(nomeDoDataSet));
    resize(560, 420);

    auto *layout = new QVBoxLayout(this);
    auto *header = new QLabel(QStringLiteral("Ocorrência de erros"), this);
    header->setObjectName(QStringLiteral("Panel_Cabecalho"));
    QFont hf = header->font();
    hf.setBold(true);
    hf.setPointSizeF(hf.pointSizeF() * 1.3);
    header->setFont(hf);
    layout->addWidget(header);

    auto *top = new QGridLayout;
    top->addWidget(new QLabel(QStringLiteral("Tipo de atualização"), this), 0, 0);
    UpdateType = new QLabel(textoDoTipo(m_erro.kind()), this);
    UpdateType->setObjectName(QStringLiteral("UpdateType"));
    QFont bold = UpdateType->font();
    bold.setBold(true);
    UpdateType->setFont(bold);
    top->addWidget(UpdateType, 0, 1);
    top->addWidget(new QLabel(QStringLiteral("Mensagem de erro:"), this), 1, 0, Qt::AlignTop);
    ErrorMsg = new QPlainTextEdit(this);
    ErrorMsg->setObjectName(QStringLiteral("ErrorMsg"));
    ErrorMsg->setReadOnly(true);
    ErrorMsg->setPlainText(contexto.isEmpty() ? mensagem : mensagem + QLatin1Char('\n') + contexto);
    ErrorMsg->setMaximumHeight(60);
    top->addWidget(ErrorMsg, 1, 1);
    top->setColumnStretch(1, 1);
    layout->addLayout(top);

    ActionGroup = new QGroupBox(QStringLiteral("Ação "), this);
    ActionGroup->setObjectName(QStringLiteral("ActionGroup"));
    auto *acoesLayout = new QHBoxLayout(ActionGroup);
    m_acoes = new QButtonGroup(this);
    for (ReconcileAction a : m_erro.acoes()) {
        auto *b = new QRadioButton(textoDaAcao(a), ActionGroup);
        b->setObjectName(QStringLiteral("Acao_") + textoDaAcao(a));
        // The enum's number is the button id, which acaoEscolhida and escolhe rely on.
        m_acoes->addButton(b, int(a));
        acoesLayout->addWidget(b);
    }
    // Something has to be checked from the start, or checkedId would return -1. The group is
    // exclusive, so from then on one button stays checked.
    m_acoes->button(int(ReconcileAction::Skip))->setChecked(true);
    layout->addWidget(ActionGroup);

    UpdateData = new QTableWidget(this);
    UpdateData->setObjectName(QStringLiteral("UpdateData"));
    UpdateData->setColumnCount(int(m_erro.colunas().size()));
    UpdateData->setHorizontalHeaderLabels(m_erro.colunas());
    UpdateData->verticalHeader()->hide();
    UpdateData->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 7);
    UpdateData->horizontalHeader()->setStretchLastSection(false);
    layout->addWidget(UpdateData, 1);

    auto *bottom = new QHBoxLayout;
    ConflictsOnly = new QCheckBox(QStringLiteral("Mostrar campos em conflito"), this);
    ConflictsOnly->setObjectName(QStringLiteral("ConflictsOnly"));
    // Without a conflicting value this filter would hide every field, so it is then off and
    // disabled.
    ConflictsOnly->setEnabled(m_erro.colunaAtual() > 0);
    ConflictsOnly->setChecked(m_erro.colunaAtual() > 0);
    ChangedOnly = new QCheckBox(QStringLiteral("Mostrar campos modificados"), this);
    ChangedOnly->setObjectName(QStringLiteral("ChangedOnly"));
    // A delete has no new values, so this filter would leave it no rows.
    ChangedOnly->setEnabled(m_erro.colunaNovo() > 0);
    bottom->addWidget(ConflictsOnly);
    bottom->addWidget(ChangedOnly);
    bottom->addStretch();
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    ok->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    bottom->addWidget(ok);
    bottom->addWidget(cancel);
    layout->addLayout(bottom);

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // These three signals come from user clicks, not from setChecked, so escolhe has to refill the
    // grid itself.
    connect(m_acoes, &QButtonGroup::idClicked, this, [this] { preencheGrade(); });
    connect(ConflictsOnly, &QCheckBox::clicked, this, [this] { preencheGrade(); });
    connect(ChangedOnly, &QCheckBox::clicked, this, [this] { preencheGrade(); });
    connect(UpdateData, &QTableWidget::cellChanged, this, [this](int row, int col) {
        // cellChanged also fires while preencheGrade puts in its items; without the flag the
        // displayed texts would be recorded as typed by the user.
        if (m_preenchendo || col != m_erro.colunaNovo() || row >= m_linhaDoCampo.size())
            return;
        m_erro.digita(m_linhaDoCampo.at(row), UpdateData->item(row, col)->text());
    });
}

ReconcileAction TForm_Erro::acaoEscolhida() const
{
    return ReconcileAction(m_acoes->checkedId());
}

void TForm_Erro::escolhe(ReconcileAction acao)
{
    // An action that is not offered has no button and is ignored.
    if (auto *b = m_acoes->button(int(acao))) {
        b->setChecked(true);
        preencheGrade();
    }
}

void TForm_Erro::preencheGrade()
{
    m_preenchendo = true;
    const ReconcileAction acao = acaoEscolhida();
    // Typed texts live in m_erro, not in the cells, so they survive a change of action or filter
    // and show again under Correct.
    const auto rows = m_erro.linhas(acao, ConflictsOnly->isChecked(), ChangedOnly->isChecked(), &m_linhaDoCampo);
    UpdateData->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows[r].size(); ++c) {
            auto *item = new QTableWidgetItem(rows[r][c]);
            Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            if (m_linhaDoCampo.at(r) >= 0 && m_erro.podeEditar(acao, c))
                flags |= Qt::ItemIsEditable;
            item->setFlags(flags);
            UpdateData->setItem(r, c, item);
        }
    }
    m_preenchendo = false;
    ajustaLarguras();
}

void TForm_Erro::ajustaLarguras()
{
    const int n = UpdateData->columnCount();
    if (n < 2)
        return;
    // A first column already wider than 120 is kept. With 540 pixels and four columns, 120 for the
    // first leaves 420 / 3 - 1 = 139 for each of the others, a little under the full width.
    const int first = std::max(UpdateData->columnWidth(0), 120);
    UpdateData->setColumnWidth(0, first);
    const int each = (UpdateData->viewport()->width() - first) / (n - 1) - 1;
    for (int c = 1; c < n; ++c)
        UpdateData->setColumnWidth(c, std::max(each, 40));
}

void TForm_Erro::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The constructor leaves the grid empty; it is filled on showing, and m_linhaDoCampo with it.
    preencheGrade();
}

void TForm_Erro::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    ajustaLarguras();
}

// --- the handler ----------------------------------------------------------------------------

namespace {

bool mesmoValor(const QVariant &a, const QVariant &b)
{
    // Two nulls are equal whatever their types, and an invalid variant counts as null.
    if (a.isNull() != b.isNull())
        return false;
    return a.isNull() || a == b;
}

QVariant textoParaValor(const QString &texto, FieldType type)
{
    const QString t = texto.trimmed();
    switch (type) {
    case FieldType::Integer:
    case FieldType::LargeInt:
    case FieldType::AutoInc:
    case FieldType::Float:
    case FieldType::Currency:
    case FieldType::Decimal: {
        // An emptied cell becomes a null value, not zero.
        if (t.isEmpty())
            return QVariant();
        if (auto n = cv::text::parseNumber(t)) {
            if (type == FieldType::Integer || type == FieldType::AutoInc)
                return int(*n);
            if (type == FieldType::LargeInt)
                return qlonglong(*n);
            return *n;
        }
        // Text that is no number is passed on as typed rather than dropped.
        return texto;
    }
    case FieldType::Date:
    case FieldType::DateTime:
        if (t.isEmpty())
            return QVariant();
        if (auto d = cv::text::strToDate(t, QDate::currentDate().year()))
            return type == FieldType::Date ? QVariant(*d) : QVariant(QDateTime(*d, QTime(0, 0)));
        return texto;
    default:
        // The untrimmed text is returned, so blanks typed into a text field are kept.
        return texto;
    }
}

} // namespace

ReconcileAction TrataErroDeAtualizacao(cv::data::ReconcileEvent &event)
{
    cv::data::ClientDataSet *ds = event.dataSet;
    if (!ds)
        return ReconcileAction::Abort;

    // The event's value lists are read by position among the data fields, so other kinds have to
    // be left out or the indexes would shift.
    QList<cv::data::Field *> dataFields;
    for (int i = 0; i < ds->fieldCount(); ++i)
        if (ds->field(i)->fieldKind() == cv::data::FieldKind::Data)
            dataFields << ds->field(i);

    const auto &cur = event.error.current;
    QList<CampoDoErro> campos;
    QList<int> posicao;   // index in the row of each listed field
    for (int i = 0; i < dataFields.size(); ++i) {
        const cv::data::Field *f = dataFields.at(i);
        if (f->dataType() == FieldType::Nested)
            continue;   // its rows are reconciled on their own
        const FieldType t = f->dataType();
        const QVariant nv = i < event.newValues.size() ? event.newValues.at(i) : QVariant();
        const QVariant ov = i < event.oldValues.size() ? event.oldValues.at(i) : QVariant();
        CampoDoErro c;
        c.nome = f->displayLabel();
        switch (event.kind) {
        case UpdateKind::Modify:
            // A missing value is replaced by an empty string variant, as ValorComoTexto would show
            // an invalid one as unchanged.
            c.novo = mesmoValor(nv, ov) ? kUnchanged : ValorComoTexto(nv.isValid() ? nv : QVariant(QString()), t);
            c.antigo = ValorComoTexto(ov.isValid() ? ov : QVariant(QString()), t);
            break;
        case UpdateKind::Insert:
            c.novo = nv.isNull() ? kUnchanged : ValorComoTexto(nv, t);
            break;
        default:
            c.antigo = ValorComoTexto(ov.isValid() ? ov : QVariant(QString()), t);
            break;
        }
        // With no current values, atual stays unchanged in each field, and the dialog shows no
        // conflict column, Merge or Refresh.
        if (i < cur.size()) {
            // The server's value counts where it is not what this row was based on.
            const QVariant base = event.kind == UpdateKind::Insert ? nv : ov;
            if (!mesmoValor(cur.at(i), base))
                c.atual = ValorComoTexto(cur.at(i).isValid() ? cur.at(i) : QVariant(QString()), t);
        }
        campos << c;
        // Skipped nested fields make the two indexes drift apart: with a nested field second of
        // three, posicao holds 0 and 2, and an edit in listed field 1 goes to newValues 2.
        posicao << i;
    }

    TForm_Erro dialog(ds->objectName(), ErroDeAtualizacao(event.kind, campos), event.error.message);
    if (cv::ui::runModal(dialog) != QDialog::Accepted)
        return ReconcileAction::Abort;
    const ReconcileAction acao = dialog.acaoEscolhida();
    // Edits typed before switching to another action are left unused.
    if (acao == ReconcileAction::Correct) {
        const auto &editados = dialog.erro().campos();
        for (int k = 0; k < editados.size(); ++k) {
            if (!editados.at(k).editado)
                continue;
            const int i = posicao.at(k);
            if (i < event.newValues.size())
                event.newValues[i] = textoParaValor(editados.at(k).digitado, dataFields.at(i)->dataType());
        }
    }
    return acao;
}

QString MensagemDaRecusa(const QString &motivo)
{
    // Trimmed so that a line end in the server's text does not add a blank line before the second
    // sentence.
    return QString::fromUtf8("O servidor recusou a gravação: %1\nCorrija os dados e confirme novamente.").arg(motivo.trimmed());
}

ReconcileAction TrataRecusaDoServidor(cv::data::ReconcileEvent &event)
{
    // Decided by the error code alone: any code other than conflict, an empty one included, gets
    // the message.
    if (event.error.code == QLatin1String("conflict"))
        return TrataErroDeAtualizacao(event);
    cv::ui::showMessage(MensagemDaRecusa(event.error.message));
    // Abort keeps every row of the refused apply in the log and asks nothing about the others.
    return ReconcileAction::Abort;
}

} // namespace cv::shell
