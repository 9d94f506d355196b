/*
 * Builds the trip romaneio screen: four search panels, one visible at a time, lead to a bill, and
 * a row is made from its key plus figures read at that moment. Number, control and bar code go
 * straight to procuraConhecimento, while an invoice is first resolved to a bill key and may need a
 * CNPJ to tell several apart. Whether the CNPJ field is hidden is the state that carries the
 * invoice search from one attempt to the next. The configuration and the row building are free
 * functions, so another trip screen can use them without deriving from this class.
 */
#include "manifests/RomaneioDeViagem.h"

#include "manifests/ConsultasDoRomaneio.h"
#include "manifests/RegrasDaViagem.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "shell/Config.h"
#include "shell/Formatacao.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace cv::manifests {

using data::Param;

// Only the name and title vary with the caller; series type, columns, questions and total fields
// are the same for each screen built from it.
ConfiguracaoDoRomaneio configuracaoDeViagem(const QString &nome, const QString &titulo)
{
    ConfiguracaoDoRomaneio c;
    c.nome = nome;
    c.titulo = titulo;
    c.tipo = TipoDeRomaneio::Viagem;
    c.modos = {QStringLiteral("ROMANEIO"), QStringLiteral("PERIODO"), QStringLiteral("ABERTOS")};
    c.lista = {{QStringLiteral("Romaneio"), QStringLiteral("Romaneio"), 90, {}},
               {QStringLiteral("Placa"), QStringLiteral("Placa"), 90, {}},
               {QStringLiteral("Data"), QStringLiteral("Data"), 90, QStringLiteral("dd/mm/yyyy")},
               {QStringLiteral("SituacaoDoRomaneio"), QString::fromUtf8("Situação"), 160, {}}};
    // The key columns are FilialLancamento and Controle. Those ending in Atual are filled by
    // acrescentaNoRomaneioDeViagem, so the names in both places must stay equal.
    c.linhas = {{QStringLiteral("FilialLancamento"), QStringLiteral("Filial"), 45, {}},
                {QStringLiteral("Controle"), QStringLiteral("Controle"), 110, {}},
                {QStringLiteral("ConhecimentoAtual"), QStringLiteral("Conhecimento"), 95, {}},
                {QStringLiteral("DestinatarioAtual"), QStringLiteral("Destinatario"), 260, {}},
                {QStringLiteral("PesoAtual"), QStringLiteral("Peso"), 80, QStringLiteral("0.000")},
                {QStringLiteral("ValorDaNotaAtual"), QStringLiteral("Valor da Nota"), 95, QStringLiteral("0.00")},
                {QStringLiteral("FreteAtual"), QStringLiteral("Frete"), 85, QStringLiteral("0.00")}};
    c.dicaDasLinhas = QStringLiteral("Pressione a tecla DELETE para excluir esta nota do Romaneio");
    c.perguntaDaRetirada = QStringLiteral("Confirma a exclusão desta nota ?");
    c.destinos = QString::fromUtf8(consulta::DestinosDeViagem);
    c.mostraMotorista = true;
    // campoPesoCubado is not set, because the rows of this screen have no cubage column.
    c.campoPeso = QStringLiteral("PesoAtual");
    c.campoValor = QStringLiteral("ValorDaNotaAtual");
    c.campoFrete = QStringLiteral("FreteAtual");
    return c;
}

TForm_RomaneioDeViagem::TForm_RomaneioDeViagem(remote::ConnectionBroker *operacional, QWidget *parent)
    : BaseDoRomaneio(configuracaoDeViagem(QStringLiteral("Form_RomaneioDeViagem"), QStringLiteral("Romaneio de Viagem")), operacional,
                     parent)
{
    auto *h = new QHBoxLayout(Panel_Pesquisa);
    h->setContentsMargins(0, 0, 0, 0);
    ComboBox_Acesso = new QComboBox(Panel_Pesquisa);
    ComboBox_Acesso->setObjectName(QStringLiteral("ComboBox_Acesso"));
    ComboBox_Acesso->addItems({QStringLiteral("CONHECIMENTO"), QStringLiteral("NOTA FISCAL"), QStringLiteral("CONTROLE"),
                               QStringLiteral("CODIGO DE BARRAS")});
    h->addWidget(ComboBox_Acesso);
    // Each panel call sets this to the new panel's layout, and the fields that follow go into it,
    // so every group of fields must stay directly after its own panel.
    QHBoxLayout *ph = nullptr;
    Panel_Conhecimento = painelDaPesquisaDoRomaneio(Panel_Pesquisa, "Panel_Conhecimento", ph);
    Edit_FilialOrigem = campoDaPesquisaDoRomaneio(Panel_Conhecimento, ph, "Filial", "Edit_FilialOrigem", 2);
    Edit_Serie = campoDaPesquisaDoRomaneio(Panel_Conhecimento, ph, "Série", "Edit_Serie", 12);
    Edit_Numero = campoDaPesquisaDoRomaneio(Panel_Conhecimento, ph, "Número", "Edit_Numero", 12);
    h->addWidget(Panel_Conhecimento);
    Panel_NotaFiscal = painelDaPesquisaDoRomaneio(Panel_Pesquisa, "Panel_NotaFiscal", ph);
    Edit_NotaFiscal = campoDaPesquisaDoRomaneio(Panel_NotaFiscal, ph, "Nota Fiscal", "Edit_NotaFiscal", 12);
    MaskEdit_Cnpj = new ui::MaskEdit(Panel_NotaFiscal);
    MaskEdit_Cnpj->setObjectName(QStringLiteral("MaskEdit_Cnpj"));
    MaskEdit_Cnpj->setEditMask(QStringLiteral("99.999.999/9999-99;1;_"));
    ph->addWidget(MaskEdit_Cnpj);
    BitBtn_PesquisarNota = new QPushButton(QStringLiteral("Pesquisar"), Panel_NotaFiscal);
    BitBtn_PesquisarNota->setObjectName(QStringLiteral("BitBtn_PesquisarNota"));
    ph->addWidget(BitBtn_PesquisarNota);
    h->addWidget(Panel_NotaFiscal);
    Panel_Controle = painelDaPesquisaDoRomaneio(Panel_Pesquisa, "Panel_Controle", ph);
    Edit_FilialLancamento = campoDaPesquisaDoRomaneio(Panel_Controle, ph, "Filial", "Edit_FilialLancamento", 2);
    Edit_Controle = campoDaPesquisaDoRomaneio(Panel_Controle, ph, "Controle", "Edit_Controle", 12);
    h->addWidget(Panel_Controle);
    Panel_CodigoDeBarras = painelDaPesquisaDoRomaneio(Panel_Pesquisa, "Panel_CodigoDeBarras", ph);
    Edit_CodigoDeBarras = campoDaPesquisaDoRomaneio(Panel_CodigoDeBarras, ph, "Código de Barras", "Edit_CodigoDeBarras", 14);
    h->addWidget(Panel_CodigoDeBarras);
    h->addStretch(1);

    Edit_Serie->setText(QStringLiteral("UNI"));
    Edit_FilialOrigem->setText(shell::Config().Filial);
    Edit_FilialLancamento->setText(shell::Config().Filial);
    // Starts hidden because its hidden state means "no CNPJ asked for yet" to PesquisaNotaFiscal.
    MaskEdit_Cnpj->hide();
    connect(ComboBox_Acesso, &QComboBox::currentIndexChanged, this, &TForm_RomaneioDeViagem::AcessoChange);
    // Number and control are searched both on Enter and on leaving the field; the bar code is
    // searched on Enter.
    ui::onFieldExit(Edit_Numero, [this] { PesquisaConhecimento(); });
    connect(Edit_Numero, &QLineEdit::returnPressed, this, &TForm_RomaneioDeViagem::PesquisaConhecimento);
    ui::onFieldExit(Edit_Controle, [this] { PesquisaControle(); });
    connect(Edit_Controle, &QLineEdit::returnPressed, this, &TForm_RomaneioDeViagem::PesquisaControle);
    connect(Edit_CodigoDeBarras, &QLineEdit::returnPressed, this, &TForm_RomaneioDeViagem::PesquisaCodigoDeBarras);
    // leaving either invoice field presses the search button
    ui::onFieldExit(Edit_NotaFiscal, [this] { BitBtn_PesquisarNota->click(); }, {BitBtn_PesquisarNota});
    ui::onFieldExit(MaskEdit_Cnpj, [this] { BitBtn_PesquisarNota->click(); }, {BitBtn_PesquisarNota});
    // Enter, leaving a field and the mouse all reach PesquisaNotaFiscal through the button's
    // clicked signal. In Qt, click() does nothing while the button is disabled, so disabling it
    // stops all these routes at once.
    connect(Edit_NotaFiscal, &QLineEdit::returnPressed, BitBtn_PesquisarNota, &QPushButton::click);
    connect(MaskEdit_Cnpj, &QLineEdit::returnPressed, BitBtn_PesquisarNota, &QPushButton::click);
    connect(BitBtn_PesquisarNota, &QPushButton::clicked, this, &TForm_RomaneioDeViagem::PesquisaNotaFiscal);
    // The items were added before the signal was connected, so the panel for index 0 has to be
    // selected by hand.
    AcessoChange(0);

    // Kept last, so that whatever it does to the screen finds the widgets and connections already
    // in place.
    lendoSerieDeViagem();
}

// The index follows the order of addItems: 0 number, 1 invoice, 2 control, 3 bar code.
// limpaPesquisa tests the same positions, so a reordering touches both methods.
void TForm_RomaneioDeViagem::AcessoChange(int indice)
{
    Panel_Conhecimento->setVisible(indice == 0);
    Panel_NotaFiscal->setVisible(indice == 1);
    Panel_Controle->setVisible(indice == 2);
    Panel_CodigoDeBarras->setVisible(indice == 3);
}

void TForm_RomaneioDeViagem::PesquisaConhecimento()
{
    const auto numero = numeroPesquisado(Edit_FilialOrigem, Edit_Serie, Edit_Numero);
    if (!numero)
        return;
    // P0 to P2 identify the bill by its own branch, series and number; P3 is the session's branch,
    // which can differ from the one typed in P0.
    procuraConhecimento(consulta::EmbarquePorConhecimento,
            {Param{QStringLiteral("P0"), Edit_FilialOrigem->text().trimmed()}, Param{QStringLiteral("P1"), Edit_Serie->text().trimmed()},
             Param{QStringLiteral("P2"), *numero}, Param{QStringLiteral("P3"), shell::Config().Filial}},
            QString::fromUtf8("Conhecimento não encontrado"));
}

// The branch is checked before the control, so with both fields empty the user gets a single
// message, about the branch.
void TForm_RomaneioDeViagem::PesquisaControle()
{
    if (Edit_FilialLancamento->text().trimmed().isEmpty()) {
        ui::showMessage(QStringLiteral("Informe a Filial de origem"));
        return;
    }
    if (Edit_Controle->text().trimmed().isEmpty()) {
        ui::showMessage(QString::fromUtf8("Informe a Número de Controle"));
        return;
    }
    QString controle;
    // The increment is 0, so the call serves to pad the control to 12 digits: 4567 becomes
    // 000000004567. Text that cannot be converted ends the search without a message and leaves the
    // field as typed.
    try {
        controle = shell::IncrementaComZeros(Edit_Controle->text().trimmed(), 0, 12);
    } catch (const shell::ErroDeConversao &) {
        return;
    }
    // The padded control goes back into the field, so the user sees the same value that is bound
    // as P1.
    Edit_Controle->setText(controle);
    procuraConhecimento(consulta::EmbarquePorControle,
            {Param{QStringLiteral("P0"), Edit_FilialLancamento->text().trimmed()}, Param{QStringLiteral("P1"), controle},
             Param{QStringLiteral("P2"), shell::Config().Filial}},
            QString::fromUtf8("Conhecimento não encontrado"));
}

void TForm_RomaneioDeViagem::PesquisaCodigoDeBarras()
{
    const QString codigo = Edit_CodigoDeBarras->text().trimmed();
    if (codigo.isEmpty()) {
        ui::showMessage(QString::fromUtf8("Informe a Número de Controle"));
        return;
    }
    // a short code searches with what it has
    const ChaveDoConhecimento chave = chaveDoCodigoDeBarras(codigo);
    // Besides the session's branch this query receives the romaneio's destination, as the invoice
    // query does. The searches by number and by control do not pass it.
    procuraConhecimento(consulta::EmbarquePorCodigoDeBarras,
            {Param{QStringLiteral("P0"), chave.filialLancamento}, Param{QStringLiteral("P1"), chave.controle},
             Param{QStringLiteral("P2"), shell::Config().Filial}, Param{QStringLiteral("P3"), filialDestino()}},
            QString::fromUtf8("Controle não encontrado"));
}

// The invoice names the bill (FilialLancamento, Controle); its boarding row is then read by
// that key, at the session's branch, before the bill goes through the adding rule.
void TForm_RomaneioDeViagem::PesquisaNotaFiscal()
{
    const QString nota = Edit_NotaFiscal->text().trimmed();
    // isHidden reports whether the field itself was hidden. isVisible would also be false when
    // only the panel or the window is not showing, and the search would then forget that a CNPJ
    // had been asked for.
    const bool comCnpj = !MaskEdit_Cnpj->isHidden();
    const QString cnpj = MaskEdit_Cnpj->value();
    // Only digits count, because an unfilled mask can still hold its dots, slash and dash. With no
    // digit typed, the field is hidden again and the user returns to the invoice number, ready for
    // a search without CNPJ.
    if (comCnpj && QString(cnpj).remove(QRegularExpression(QStringLiteral("[^0-9]"))).isEmpty()) {
        MaskEdit_Cnpj->hide();
        Edit_NotaFiscal->setFocus();
        return;
    }
    if (nota.isEmpty())
        return;
    data::Params p{Param{QStringLiteral("P0"), nota}, Param{QStringLiteral("P1"), shell::Config().Filial},
                   Param{QStringLiteral("P2"), filialDestino()}, Param{QStringLiteral("P3"), QLatin1String(DestinoForaDeRota)}};
    QString sql = QString::fromUtf8(consulta::NotaDoRomaneio);
    // Clause and parameter are added together: the query runs with four parameters, P0 to P3, or
    // with the extra clause and five. Adding one without the other would leave SQL and parameters
    // out of step.
    if (comCnpj) {
        sql += QString::fromUtf8(consulta::NotaDoRomaneioDoCnpj);
        p.append(Param{QStringLiteral("P4"), cnpj});
    }
    data::DataPacket notas;
    try {
        notas = registers::consulta(operacional(), sql, p);
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    if (notas.rows.isEmpty()) {
        ui::showMessage(comCnpj ? QString::fromUtf8("Nota Fiscal não Encontrada para o Cnpj ") + cnpj
                                : QString::fromUtf8("Nota Fiscal não Encontrada"));
        return;
    }
    // Two rows without a CNPJ mean the number alone is ambiguous, so the field appears and nothing
    // is added yet. The next search finds it showing and narrows the query. If that still returns
    // two rows, the question is not repeated and the first row is used; a single row goes straight
    // on.
    if (!comCnpj && notas.rows.size() > 1) {
        MaskEdit_Cnpj->show();
        MaskEdit_Cnpj->setFocus();
        return;
    }
    // The key is taken by position, so the invoice query must keep the launching branch as its
    // first column and the control as its second.
    procuraConhecimento(consulta::EmbarquePorControle,
            {Param{QStringLiteral("P0"), notas.rows.first().value(0).toString().trimmed()},
             Param{QStringLiteral("P1"), notas.rows.first().value(1).toString().trimmed()},
             Param{QStringLiteral("P2"), shell::Config().Filial}},
            QString::fromUtf8("Conhecimento não encontrado"));
    // limpaPesquisa has no case for the invoice panel, so the field is emptied here, whether or
    // not the bill was added. Hiding the CNPJ makes the next invoice start without one.
    Edit_NotaFiscal->clear();
    Edit_NotaFiscal->setFocus();
    if (comCnpj)
        MaskEdit_Cnpj->hide();
}

// The row keeps the bill's key; what it shows is read now.
void acrescentaNoRomaneioDeViagem(BaseDoRomaneio &tela, const EmbarqueDoConhecimento &c)
{
    // The key is set outside the try, so a failed read leaves these two values intact and the row
    // can still be added.
    QList<std::pair<QString, QVariant>> valores{{QStringLiteral("FilialLancamento"), c.filialLancamento},
                                                {QStringLiteral("Controle"), c.controle}};
    try {
        const data::DataPacket p = registers::consulta(tela.operacional(), QString::fromUtf8(consulta::ExibicaoDoConhecimento),
                                                       {Param{QStringLiteral("P0"), c.filialLancamento},
                                                        Param{QStringLiteral("P1"), c.controle}});
        // Row field first, column of the reading second. The values are appended only after both
        // calls succeed, so an exception never leaves half of them in the list.
        valores += valoresDaLeitura(p, {{"ConhecimentoAtual", "Conhecimento"},
                                        {"PesoAtual", "Peso"},
                                        {"ValorDaNotaAtual", "ValorDaNota"},
                                        {"FreteAtual", "FreteTotal"},
                                        {"DestinatarioAtual", "Destinatario"}});
    } catch (const std::exception &) {
        // a bill whose display cannot be read still goes on the romaneio
    }
    tela.acrescentaLinha(valores);
}

// The work is in a free function that takes the base class, which lets other trip screens build
// the same row.
void TForm_RomaneioDeViagem::acrescenta(const EmbarqueDoConhecimento &c) { acrescentaNoRomaneioDeViagem(*this, c); }

// Only the number or the control is emptied; the branch and series fields stay filled for the next
// bill.
void TForm_RomaneioDeViagem::limpaPesquisa()
{
    if (ComboBox_Acesso->currentIndex() == 0) {
        Edit_Numero->clear();
        Edit_Numero->setFocus();
    } else if (ComboBox_Acesso->currentIndex() == 2) {
        Edit_Controle->clear();
        Edit_Controle->setFocus();
    }
}

} // namespace cv::manifests
