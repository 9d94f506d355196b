/*
 * Builds the screen that lists one client's notes for a fixed period and prints them, with the
 * freight total unless it is left out. The constructor lays out the client panel, the period, the
 * date choice and the check box, and ties the footer to Imprimir. Imprimir takes the choices from
 * escolhas, reads the notes, then reads the freight in a second query before it calls imprime.
 * Both queries are built from the same choices.
 */
#include "invoices/RelatorioNotasRecebidasAntigo.h"
#include "platform/ui/DateEdit.h"

#include "platform/data/ClientDataSet.h"
#include "platform/print/TextJob.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace cv::invoices {

// The client panel is created first because the footer at the end receives it. Layouts take over
// the parentless widgets, so the window owns them all.
TForm_RelatorioNotasRecebidasAntigo::TForm_RelatorioNotasRecebidasAntigo(remote::ConnectionBroker *operacional,
                                                                         remote::ConnectionBroker *licenca, QWidget *parent)
    : TelaDeNotasRecebidas(operacional, licenca, parent)
{
    setObjectName(QStringLiteral("Form_RelatorioNotasRecebidasAntigo"));
    setWindowTitle(QStringLiteral("Relatorio de Notas Recebidas"));
    auto *v = new QVBoxLayout(this);
    Cliente = new PainelDaParte(QStringLiteral("Cliente"), QStringLiteral("Cliente"), m_licenca);
    v->addWidget(Cliente);
    auto *escolhas = new QFormLayout;
    auto *periodo = new QHBoxLayout;
    DateEdit_Inicio = new cv::ui::DateEdit(QDate::currentDate());
    DateEdit_Inicio->setObjectName(QStringLiteral("DateEdit_Inicio"));
    DateEdit_Fim = new cv::ui::DateEdit(QDate::currentDate());
    DateEdit_Fim->setObjectName(QStringLiteral("DateEdit_Fim"));
    // Both fields stay enabled, as the period is not optional here: each end always goes into the
    // selection and starts at today.
    for (QDateEdit *d : {DateEdit_Inicio, DateEdit_Fim}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    periodo->addWidget(DateEdit_Inicio);
    periodo->addWidget(new QLabel(QStringLiteral("até")));
    periodo->addWidget(DateEdit_Fim);
    periodo->addStretch();
    escolhas->addRow(QStringLiteral("Período"), periodo);
    RadioGroup_Data = new QComboBox;
    RadioGroup_Data->setObjectName(QStringLiteral("RadioGroup_Data"));
    // The order matters: escolhas takes index 0 as the issue date and any other index as the
    // registration date.
    RadioGroup_Data->addItems({QStringLiteral("Emissão"), QStringLiteral("Cadastro")});
    escolhas->addRow(QStringLiteral("Data"), RadioGroup_Data);
    CheckBox_SemFrete = new QCheckBox(QStringLiteral("Sem Frete"));
    CheckBox_SemFrete->setObjectName(QStringLiteral("CheckBox_SemFrete"));
    escolhas->addRow(CheckBox_SemFrete);
    v->addLayout(escolhas);
    montaRodape(v, Cliente, [this] { Imprimir(); });
    resize(820, 560);
}

// Leaves out the freight check box, which changes no selection; Imprimir reads it directly.
EscolhasNotasRecebidasAntigo TForm_RelatorioNotasRecebidasAntigo::escolhas() const
{
    EscolhasNotasRecebidasAntigo e;
    e.cnpj = Cliente->parte().Cnpj;
    e.inicio = DateEdit_Inicio->date();
    e.fim = DateEdit_Fim->date();
    e.data = RadioGroup_Data->currentIndex() == 0 ? DataDoAntigo::Emissao : DataDoAntigo::Cadastro;
    return e;
}

// Answers false when no note is found or the freight query fails, and otherwise whatever imprime
// answers.
bool TForm_RelatorioNotasRecebidasAntigo::Imprimir()
{
    const EscolhasNotasRecebidasAntigo e = escolhas();
    const QList<NotaRecebida> notas = leNotas(selecaoNotasRecebidasAntigo(e), QStringLiteral("Aguarde! Pesquisando Conhecimentos"));
    // Placed before the freight query, so an empty list costs no second trip to the server.
    if (notas.isEmpty())
        return false;
    CabecalhoNotasRecebidasAntigo cab;
    cab.dataHora = dataHoraDoServidor();
    cab.inicio = e.inicio;
    cab.fim = e.fim;
    cab.cliente = Cliente->parte();
    // With the box ticked, `cab.frete` is never assigned and keeps its initial state, which
    // differs from a query that found nothing and sets 0.0.
    if (!CheckBox_SemFrete->isChecked()) {
        const SelecaoDoRelatorio frete = selecaoFreteRecebidoAntigo(e);
        try {
            const data::OpenResult r =
                m_operacional.open(data::OpenRequest{QStringLiteral("DataSetProvider_Geral"), frete.sql, frete.params, -1});
            // No row gives 0.0, and a null sum also converts to 0, so both count as no freight.
            cab.frete = r.packet.rows.isEmpty() ? 0.0 : r.packet.rows.first().value(0).toDouble();
        } catch (const data::RemoteError &x) {
            // A remote error is shown and ends the run, so no page is printed with its freight
            // missing. Other exception types are not caught here and pass to the caller.
            ui::messageBox(x.message(), ui::applicationTitle(), ui::MessageButtons::Ok, ui::MessageIcon::Error);
            return false;
        }
    }
    // `cab` and `notas` are captured by reference, so the page has to be produced before this
    // method returns.
    return imprime(
        133, [&](print::TextJob &job, const std::function<void()> &passo) { imprimeNotasRecebidasAntigo(job, cab, notas, passo); },
        QStringLiteral("Notas Recebidas - ") + cab.cliente.RazaoSocial.trimmed(),
        QStringLiteral("Segue Anexo a Cópia do Relatório de Notas Recebidas."));
}

} // namespace cv::invoices
