/*
 * Offers the entry kinds, posts and deletes the entries of the contract on screen, and shows their
 * totals and the month's sums. Lancar and ExcluiLancamento leave the decisions to the rules object
 * that regras() builds from the current contract, while PesquisaConta appends its row directly and
 * uses the rules for the sequence and the toll deduction. These three end in atualizaTotais once
 * they have touched the entries. The toll dialog is reached through the replaceable abrePedagio
 * and works on this same screen object.
 */
#include "contracts/ContratoDeFrete.h"

#include "contracts/Consultas.h"
#include "contracts/EntradasDoDataSet.h"
#include "contracts/Instalacao.h"
#include "contracts/LancamentosDoContrato.h"
#include "contracts/RegrasDaTelaDoContrato.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "registers/Comum.h"
#include "shell/Config.h"

#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

// The contract screens' entries: the kinds offered, posting and deleting through the entry rules,
// the kind look-up and the month's totals.

namespace cv::contracts {

using data::ClientDataSet;

// The dialog "Consulta Tipo de Lançamento para Contrato de Frete": every entry kind; OK only with rows.
void PesquisaTipoDeLancamentoFrete(QString &descricao, QString &codigo, remote::ConnectionBroker *operacional)
{
    operacional = registers::conexao(operacional, registers::Servidor::Operacional);
    // Cleared before the dialog runs, so texts the caller passed in cannot be taken for a choice
    // when the user closes it.
    descricao.clear();
    codigo.clear();
    QDialog d;
    d.setObjectName(QStringLiteral("Form_ContaFrete"));
    d.setWindowTitle(QString::fromUtf8("Consulta Tipo de Lançamento para Contrato de Frete"));
    // The data set, like the widgets below, belongs to the dialog on the stack and dies with it;
    // the chosen values are therefore copied out before the function ends.
    auto *ds = data::conjuntoNomeado(&d, "ClientDataSet_ContaFrete", operacional, "DataSetProvider_Geral", consulta::TiposDeLancamentoFrete);
    ds->open();
    auto *v = new QVBoxLayout(&d);
    QTableView *grade = registers::novaGrade(&d, "DBGrid_ContaFrete", ds,
                                             {{QStringLiteral("CodigoDoLancamento"), QString::fromUtf8("Código"), 60, {}},
                                              {QStringLiteral("Descricao"), QString::fromUtf8("Descrição"), 320, {}}},
                                             registers::LinhaAtual::PelaSelecao);
    registers::ordenaPeloTitulo(grade);
    v->addWidget(grade);
    auto *ok = registers::novoBotao(&d, "BitBtn_Ok", QStringLiteral("OK"));
    ok->setEnabled(!ds->isEmpty());
    v->addWidget(ok);
    QObject::connect(ok, &QPushButton::clicked, &d, &QDialog::accept);
    if (ui::runModal(d) == QDialog::Accepted && !ds->isEmpty()) {
        descricao = ds->fieldByName(QStringLiteral("Descricao"))->asString();
        codigo = ds->fieldByName(QStringLiteral("CodigoDoLancamento"))->asString();
    }
}


// --- entry kinds ------------------------------------------------------------------------------

void TForm_ContratoDeFrete::carregaTiposDeLancamento()
{
    const QString viagem = QStringLiteral("CONTRATO DE VIAGEM");
    // The customer screen has two lists of its own, chosen by installation. The order of the
    // values matters in each case, as preencheTiposDeLancamento turns positions into parameter
    // names.
    if (m_variante.tiposDoCliente) {
        if (instalacao::soFreteEAdiantamento(shell::Config()))
            preencheTiposDeLancamento(QString::fromUtf8(consulta::TiposDeLancamentoFreteEAdiantamento), {viagem, codigo::Frete, codigo::Adiantamento});
        else
            preencheTiposDeLancamento(QString::fromUtf8(consulta::TiposDeLancamentoDaViagem), {viagem});
        return;
    }
    preencheTiposDeLancamento(QString::fromUtf8(consulta::TiposDeLancamento), {QStringLiteral("CONTRATO DE VIAGEM"), QStringLiteral("004"),
                                                               QStringLiteral("011"), QStringLiteral("006"), QStringLiteral("009")});
}

void TForm_ContratoDeFrete::preencheTiposDeLancamento(const QString &sql, const QStringList &parametros)
{
    QList<std::pair<QString, QVariant>> p;
    // Names follow the position: three values become P0, P1 and P2, which the SQL text passed in
    // must use in the same order.
    for (int i = 0; i < parametros.size(); ++i)
        p.append({QStringLiteral("P%1").arg(i), parametros[i]});
    ComboBox_Lancamentos->clear();
    // The code must come first in the item: LancamentoEscolhido compares the first three
    // characters with a code, and Lancar hands the whole text to the rules. A row with 011, A and
    // B becomes "011-A-B".
    for (const auto &row : le(sql, p).rows)
        ComboBox_Lancamentos->addItem(row.value(0).toString() + QLatin1Char('-') + row.value(1).toString().trimmed() +
                                      QLatin1Char('-') + row.value(2).toString().trimmed());
    if (ComboBox_Lancamentos->count())
        ComboBox_Lancamentos->setCurrentIndex(0);
}


// Builds a fresh rules object on each call, so that status, plate, owner and tax tables are those
// of this moment. The returned reference, and m_entradas with it, lasts only until the next call,
// which replaces both; do not keep it across another regras().
LancamentosDoContrato &TForm_ContratoDeFrete::regras()
{
    const shell::TConfig &cfg = shell::Config();
    m_entradas = std::make_unique<EntradasDoDataSet>(*ClientDataSet_ContaCorrente, campo("Filial"), campo("Controle"));
    ContextoDoContrato ctx;
    ctx.situacao = campo("Situacao");
    ctx.placa = campo("Placa");
    ctx.proprietario = campo("Proprietario");
    ctx.proprietarioDaViagem = m_proprietarioDaViagem;
    ctx.inss = parametrosInss(*ClientDataSet_TabelaInss);
    ctx.irrf = parametrosIrrf(*ClientDataSet_TabelaIrrf, *ClientDataSet_IrrfFaixa);
    ctx.fendral = instalacao::descontoDePedagio(cfg);
    ctx.regraDoSaldo = m_variante.regraDoSaldo;
    // Runs only when the rules ask for it, so the look-up costs nothing for entries that do not
    // need it. An owner without a row gives an empty text.
    ctx.inssRecolhe = [this](const QString &proprietario) {
        const data::DataPacket r = le(QString::fromUtf8(consulta::DadosDoProprietario), {{QStringLiteral("P0"), proprietario}});
        return r.rows.isEmpty() ? QString() : r.rows.first().value(1).toString();
    };
    // Copied into the function below, so the month's query keeps the numbers of the contract these
    // rules were built for, even if the screen's fields change later.
    const QString filial = campo("Filial"), controle = campo("Controle");
    ctx.inssNoMes = [this, filial, controle](const QString &placa, const QString &proprietario) {
        const data::DataPacket r = le(QString::fromUtf8(consulta::FreteEInssDoMes),
                                      {{QStringLiteral("Hoje"), dataDoServidor()}, {QStringLiteral("Cancelado"), kSituacaoCancelado},
                                       {QStringLiteral("Placa"), placa}, {QStringLiteral("Proprietario"), proprietario},
                                       {QStringLiteral("Frete"), codigo::Frete}, {QStringLiteral("Inss"), codigo::Inss},
                                       {QStringLiteral("Filial"), filial}, {QStringLiteral("Controle"), controle}});
        return r.rows.isEmpty() ? 0.0 : r.rows.first().value(1).toDouble();
    };
    m_regras = std::make_unique<LancamentosDoContrato>(*m_entradas, std::move(ctx));
    return *m_regras;
}

// Sums by row index and so leaves the current row of the grid where it is. A closed data set, or
// one lacking either column, shows zeros; an empty value counts as zero.
void TForm_ContratoDeFrete::atualizaTotais()
{
    double debito = 0, credito = 0;
    ClientDataSet *l = ClientDataSet_ContaCorrente;
    if (l->active()) {
        const data::Field *d = l->findField(QStringLiteral("Debito")), *c = l->findField(QStringLiteral("Credito"));
        for (int i = 0; d && c && i < l->recordCount(); ++i) {
            debito += l->valueAt(i, d).toDouble();
            credito += l->valueAt(i, c).toDouble();
        }
    }
    Label_TotalDebito->setText(text::formatFloat(u"#,##0.00", debito));
    Label_TotalCredito->setText(text::formatFloat(u"#,##0.00", credito));
    // Rounded after subtracting because sums of doubles carry a residue: debits of 0.10 and 0.20
    // against a credit of 0.30 leave about -0.00000000000000006 instead of zero.
    Label_Saldo->setText(text::formatFloat(u"#,##0.00", text::roundMoney(credito - debito)));
}


// --- entries ----------------------------------------------------------------------------------

void TForm_ContratoDeFrete::Lancar()
{
    if (!contratoNaTela())
        return;
    const double valor = CurrencyEdit_Valor->value();
    if (const QString recusa = recusaDoValor(valor); !recusa.isEmpty()) {
        ui::showMessage(recusa);
        return;
    }
    // The contract row is settled before regras() reads its fields and before entries are added
    // under it.
    ClientDataSet_ContratoDeFrete->checkBrowseMode();
    const QStringList mensagens = regras().lanca(ComboBox_Lancamentos->currentText(), valor);
    for (const QString &m : mensagens)
        ui::showMessage(m);
    // Refreshed even when there are messages; only the hook below depends on there being none.
    atualizaTotais();
    if (mensagens.isEmpty())
        lancamentoFeito();
}

// Does nothing here. An override runs after the entry was accepted without a message and with the
// totals already up to date.
void TForm_ContratoDeFrete::lancamentoFeito() {}

void TForm_ContratoDeFrete::LancamentoEscolhido()
{
    // The axles are worked out before the toll dialog can open, since it reads EixosDoVeiculo from
    // this object.
    if (contratoNaTela())
        calculaEixos(campo("Placa"), m_segundaPlacaDaViagem);
    CurrencyEdit_Valor->setFocus();
    // Calling an empty std::function would throw, so abrePedagio is tested before use; without it
    // the choice just moves the focus to the value.
    if (instalacao::descontoDePedagio(shell::Config()) && ComboBox_Lancamentos->currentText().left(3) == codigo::ValePedagio &&
        abrePedagio)
        abrePedagio(*this);
}

void TForm_ContratoDeFrete::PesquisaConta()
{
    if (!contratoNaTela())
        return;
    // This path does not go through lanca, so a closed contract has to be refused here, before the
    // look-up opens.
    if (const QString fechado = mensagemDeContratoFechado(campo("Situacao")); !fechado.isEmpty()) {
        ui::showMessage(fechado);
        return;
    }
    QString descricao, codigoEscolhido;
    pesquisaTipoDeLancamento(descricao, codigoEscolhido);
    if (codigoEscolhido.trimmed().isEmpty())
        return;
    ClientDataSet_ContratoDeFrete->checkBrowseMode();
    ClientDataSet *l = ClientDataSet_ContaCorrente;
    // Taken before the append, so that the new, still blank row plays no part in finding the next
    // number.
    const QString sequencia = regras().proximaSequencia();
    l->append();
    l->fieldByName(QStringLiteral("Filial"))->setValue(campo("Filial"));
    l->fieldByName(QStringLiteral("Controle"))->setValue(campo("Controle"));
    l->fieldByName(QStringLiteral("Sequencia"))->setValue(sequencia);
    l->fieldByName(QStringLiteral("CodigoDoLancamento"))->setValue(codigoEscolhido.trimmed());
    l->post();
    if (instalacao::descontoDePedagio(shell::Config()) && codigoEscolhido.trimmed() == codigo::ValePedagio && abrePedagio) {
        abrePedagio(*this);
        // the toll taken is the new entry's own credit, which no one has filled yet
        const double pedagio = l->fieldByName(QStringLiteral("Credito"))->asFloat();
        // Built again because the entries have changed since the sequence was taken; this call
        // also renews m_entradas, which the loop reads, so it must come first.
        LancamentosDoContrato &r = regras();
        // Only the first freight entry serves as the base, with a missing credit taken as zero.
        // Stopping there keeps the deduction from being calculated twice.
        for (int i = 0; i < m_entradas->quantidade(); ++i)
            if (m_entradas->lancamento(i).codigo == codigo::Frete) {
                for (const QString &m : r.calculaDescontoDePedagio(m_entradas->lancamento(i).credito.value_or(0), pedagio))
                    ui::showMessage(m);
                break;
            }
    }
    atualizaTotais();
}

void TForm_ContratoDeFrete::ExcluiLancamento()
{
    ClientDataSet *l = ClientDataSet_ContaCorrente;
    if (!contratoNaTela() || !l->active() || l->isEmpty())
        return;
    // recNo counts from one and the rules count from zero: the third row of the grid is index 2.
    const int indice = l->recNo() - 1;
    LancamentosDoContrato &r = regras();
    // A refusal comes before the question, so the user is not asked to confirm something that
    // cannot be done. The same rules object and index serve the check and the deletion, so nothing
    // in between may call regras().
    if (const QString recusa = r.recusaExclusao(indice); !recusa.isEmpty()) {
        ui::showMessage(recusa);
        return;
    }
    if (!ui::askYesNo(QString::fromUtf8("Deseja Excluir este Lançamento?")))
        return;
    r.exclui(indice);
    atualizaTotais();
}

void TForm_ContratoDeFrete::AcumuladoMensal()
{
    if (!contratoNaTela())
        return;
    // Read once and given to both month queries, so the freight, INSS and IRRF sums refer to the
    // same date even around midnight.
    const QDateTime hoje = dataDoServidor();
    // Closes before setting the parameters, so that opening runs the query with the new values
    // instead of keeping the rows of a contract looked at earlier.
    auto reabre = [&](ClientDataSet *ds, QList<std::pair<QString, QVariant>> p) {
        ds->close();
        for (const auto &[nome, valor] : p)
            ds->setParam(nome, valor);
        ds->open();
    };
    const QString placa = ClientDataSet_ContratoDeFrete->fieldByName(QStringLiteral("Placa"))->asString();
    const QString dono = ClientDataSet_ContratoDeFrete->fieldByName(QStringLiteral("Proprietario"))->asString();
    // this month's contracts, the one on screen included: the dialog shows what is recorded
    reabre(ClientDataSet_Inss, {{QStringLiteral("Hoje"), hoje}, {QStringLiteral("Cancelado"), kSituacaoCancelado},
                                {QStringLiteral("Placa"), placa}, {QStringLiteral("Proprietario"), dono},
                                {QStringLiteral("Frete"), codigo::Frete}, {QStringLiteral("Inss"), codigo::Inss},
                                {QStringLiteral("Filial"), QString()}, {QStringLiteral("Controle"), QString()}});
    reabre(ClientDataSet_AcumuloMensalIrrf, {{QStringLiteral("Hoje"), hoje}, {QStringLiteral("Cancelado"), kSituacaoCancelado},
                                             {QStringLiteral("Placa"), placa}, {QStringLiteral("Proprietario"), dono},
                                             {QStringLiteral("Irrf"), codigo::Irrf}, {QStringLiteral("Filial"), QString()},
                                             {QStringLiteral("Controle"), QString()}});
    reabre(ClientDataSet_Dependente, {{QStringLiteral("Proprietario"), dono}});
    QDialog d(this);
    d.setObjectName(QStringLiteral("Form_AcumuloIrrf"));
    d.setWindowTitle(QStringLiteral("Acumulado (Mensal) IRRF"));
    auto *f = new QFormLayout(&d);
    // A month without rows, or a missing column, shows as 0.00 rather than as an error.
    auto valor = [](ClientDataSet *ds, const char *nome) {
        const data::Field *c = ds->isEmpty() ? nullptr : ds->findField(QLatin1String(nome));
        return text::formatFloat(u"#,##0.00", c ? c->asFloat() : 0.0);
    };
    auto linhaDoDialogo = [&](const char *rotulo, const char *nome, const QString &texto) {
        auto *e = new QLineEdit(texto, &d);
        e->setObjectName(QLatin1String(nome));
        e->setReadOnly(true);
        f->addRow(QString::fromUtf8(rotulo), e);
    };
    linhaDoDialogo("Frete do Mes", "DBEdit_FreteMes", valor(ClientDataSet_Inss, "FreteMes"));
    linhaDoDialogo("INSS Recolhido no Mês", "DBEdit_InssMes", valor(ClientDataSet_Inss, "InssMes"));
    linhaDoDialogo("IRRF Recolhido no Mês", "DBEdit_IrrfMes", valor(ClientDataSet_AcumuloMensalIrrf, "IrrfMes"));
    linhaDoDialogo("Número de Dependentes", "DBEdit_Dependentes", campoDe(ClientDataSet_Dependente, "Dependentes"));
    auto *fechar = registers::novoBotao(&d, "BitBtn_Fechar", QStringLiteral("&Fechar"));
    f->addRow(fechar);
    connect(fechar, &QPushButton::clicked, &d, &QDialog::accept);
    // The fields are read-only copies of the values, so the dialog's result does not matter and
    // nothing is written back.
    ui::runModal(d);
}


} // namespace cv::contracts
