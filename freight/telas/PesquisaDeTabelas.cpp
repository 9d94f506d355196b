/*
 * Supplies the search parts for freight table screens: a panel with a kind list, an edit and a
 * button, helpers that keep the CNPJ or CPF mask in step with the edit, and the client table
 * query. The edit is emptied whenever the user enters it or changes the kind, so each search
 * starts from fresh text. PesquisaTabelasDeClientes then turns that text and the kind into SQL on
 * the caller's dataset.
 */
#include "freight/telas/PesquisaDeTabelas.h"

#include "platform/data/ClientDataSet.h"
#include "platform/ui/KeyInput.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "shell/ConsultaComum.h"
#include "shell/Diversos.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTimer>

#include <functional>

namespace cv::freight {

namespace {

// Entering and leaving an edit as the user does it: switching windows or opening a list is
// neither.
class FocoDoTexto : public QObject {
public:
    // The edit becomes the parent, so callers drop the pointer and the filter is destroyed with
    // the edit. Either callback may be empty and is then skipped.
    FocoDoTexto(QWidget *texto, std::function<void()> aoEntrar, std::function<void()> aoSair)
        : QObject(texto), m_aoEntrar(std::move(aoEntrar)), m_aoSair(std::move(aoSair))
    {
        texto->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() != QEvent::FocusIn && e->type() != QEvent::FocusOut)
            return false;
        const Qt::FocusReason razao = static_cast<QFocusEvent *>(e)->reason();
        if (razao == Qt::ActiveWindowFocusReason || razao == Qt::PopupFocusReason)
            return false;
        const auto &acao = e->type() == QEvent::FocusIn ? m_aoEntrar : m_aoSair;
        if (acao)
            acao();
        // The filter only observes: false lets the edit process the focus event as usual.
        return false;
    }

private:
    std::function<void()> m_aoEntrar, m_aoSair;
};

// The mask and the CNPJ flag go on only when the list shows exactly itemCnpj; any other kind gets
// a free text edit.
void limpa(const PainelDePesquisa &p, const QString &itemCnpj)
{
    const bool cnpj = p.por->currentText() == itemCnpj;
    p.texto->setEditMask(cnpj ? QString::fromLatin1(ui::masks::Cnpj) : QString());
    p.texto->setValue(QString());
    p.texto->setCnpjCpf(cnpj);
}

} // namespace

// The panel is created without a parent, so the caller must place it in a window or delete it. The
// check on leaving is installed only when validaAoSair is true.
PainelDePesquisa CriaPainelDePesquisa(const QStringList &itens, const QString &itemCnpj, bool validaAoSair)
{
    PainelDePesquisa p;
    p.painel = new QWidget;
    auto *h = new QHBoxLayout(p.painel);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(new QLabel(QStringLiteral("Pesquisar por:")));
    p.por = new QComboBox;
    p.por->setObjectName(QStringLiteral("ComboBox_PesquisarPor"));
    p.por->addItems(itens);
    h->addWidget(p.por);
    p.texto = new ui::MaskEdit;
    p.texto->setObjectName(QStringLiteral("Edit_Pesquisa"));
    p.texto->setUpperCase(true);
    h->addWidget(p.texto, 1);
    p.pesquisar = new QPushButton(QStringLiteral("Pesquisar"));
    p.pesquisar->setObjectName(QStringLiteral("BitBtn_Pesquisar"));
    h->addWidget(p.pesquisar);
    ui::searchOnEnter(p.texto, p.pesquisar);
    std::function<void()> aoSair;
    if (validaAoSair)
        aoSair = [p] {
            // the button and the kind list make their own check
            QWidget *destino = QApplication::focusWidget();
            const QString digitado = p.texto->value().trimmed();
            if (p.texto->cnpjCpf() || destino == p.pesquisar || destino == p.por || digitado.isEmpty())
                return;
            // after the focus has moved: a message box must not open in the middle of the move
            QTimer::singleShot(0, p.texto, [t = p.texto, digitado] {
                // The edit is the timer's context, so the call is dropped if it is destroyed
                // first. Focus returned with OtherFocusReason counts as entering, which empties
                // the rejected text.
                if (!shell::ValidaTextoDePesquisa(digitado))
                    t->setFocus(Qt::OtherFocusReason);
            });
        };
    new FocoDoTexto(p.texto, [p, itemCnpj] { limpa(p, itemCnpj); }, std::move(aoSair));
    QObject::connect(p.por, &QComboBox::currentTextChanged, p.texto, [p, itemCnpj] { limpa(p, itemCnpj); });
    return p;
}

void CnpjLimpoAoEntrar(ui::MaskEdit &texto)
{
    texto.setEditMask(QString::fromLatin1(ui::masks::Cnpj));
    texto.setCnpjCpf(true);
    new FocoDoTexto(&texto, [t = &texto] {
        t->setEditMask(QString::fromLatin1(ui::masks::Cnpj));
        t->setValue(QString());
    }, {});
}

// Picks the mask by digit count: up to 11 digits take the CPF mask, 12 or more the CNPJ one. Text
// without digits leaves the edit untouched.
void AjustaMascaraAosDigitos(ui::MaskEdit &texto)
{
    QString digitos = texto.value();
    digitos.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    if (digitos.isEmpty())
        return;
    const char *mascara = digitos.size() > 11 ? ui::masks::Cnpj : ui::masks::Cpf;
    if (texto.editMask().source() == QLatin1String(mascara))
        return;
    // The new mask must be set first, because layout spreads the bare digits over the mask now in
    // the edit.
    texto.setEditMask(QString::fromLatin1(mascara));
    texto.setValue(texto.editMask().layout(digitos));
}

QTableView *CriaGradeDaTabelaGeral(QWidget *pai, data::ClientDataSet *ds)
{
    return shell::CriaGradeConsulta(pai, ds,
                                    {{QStringLiteral("Tabela"), QStringLiteral("Tabela"), 200, {}},
                                     {QStringLiteral("Cadastro"), QStringLiteral("Cadastro"), 100, QStringLiteral("dd/mm/yyyy")}},
                                    QStringLiteral("DBGrid_TabelaGeral"));
}

// Blank text, an unfilled CNPJ mask or refused text returns before the dataset is touched, so
// earlier results stay. base must end where a condition can start and define the aliases Tab and
// Cli; juncao follows the last condition directly and needs its own leading space.
void PesquisaTabelasDeClientes(data::ClientDataSet &ds, PesquisaPor por, const QString &digitado, const QString &base,
                               const QString &juncao, const QString &naoEncontrado)
{
    const bool cnpj = por == PesquisaPor::Cnpj;
    if (digitado.trimmed().isEmpty() || (cnpj && shell::MascaraCnpjVazia(digitado)))
        return;
    if (!cnpj && !shell::ValidaTextoDePesquisa(digitado.trimmed()))
        return;
    ds.close();
    // The same dataset serves differently named parameters, so those of the previous search are
    // removed before the new command is set.
    ds.params().clear();
    if (cnpj) {
        ds.setCommandText(base + QStringLiteral("Tab.Tabela = :Cnpj and Tab.Tabela=Cli.Cnpj") + juncao);
        ds.setParam(QStringLiteral("Cnpj"), shell::CpfDoTextoDoCnpj(digitado).trimmed());
    } else {
        const bool fantasia = por == PesquisaPor::Fantasia;
        ds.setCommandText(base + (fantasia ? QStringLiteral("Cli.Fantasia Like :Fantasia") : QStringLiteral("Cli.RazaoSocial Like :RazaoSocial")) +
                          QLatin1String(shell::ClausulaEscape) + QStringLiteral(" and Cli.Cnpj=Tab.Tabela") + juncao);
        // The % is added after escaping so it remains a wildcard: "AC" searches for names starting
        // with AC.
        ds.setParam(fantasia ? QStringLiteral("Fantasia") : QStringLiteral("RazaoSocial"), shell::EscapaLike(digitado.trimmed()) + u'%');
    }
    // The not-found message needs a false result with the dataset open; if it is not active,
    // nothing more is shown here.
    if (!shell::AbreComEspera(ds, QStringLiteral("Aguarde! Pesquisando Tabela de Clientes")) && ds.active())
        ui::showMessage(naoEncontrado);
}

} // namespace cv::freight
