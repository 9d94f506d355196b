#include "invoices/PesquisasDaNota.h"

#include "invoices/Consultas.h"
#include "invoices/NFSaidaImpressao.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/ConsultaComum.h"
#include "shell/DiversosTela.h"
#include "shell/Formatacao.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace cv::invoices {

namespace {

namespace sqlNotaSaida = cv::invoices::consulta::notasaida;

data::ClientDataSet *dataSetDaPesquisa(QObject *dono, remote::ConnectionBroker *broker, const char *nome, const char *provider,
                                       const char *comando)
{
    auto *ds = new data::ClientDataSet(dono);
    ds->setObjectName(QLatin1String(nome));
    ds->setRemoteServer(broker);
    ds->setProviderName(QLatin1String(provider));
    if (comando)
        ds->setCommandText(QString::fromUtf8(comando));
    return ds;
}

QPushButton *botaoDaPesquisa(QWidget *pai, const char *nome, const QString &texto)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    b->setAutoDefault(false);
    return b;
}

QLineEdit *editMaiusculoDaPesquisa(QWidget *pai, const char *nome)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString &t) {
        const int pos = e->cursorPosition();
        e->setText(t.toUpper());
        e->setCursorPosition(pos);
    });
    return e;
}

// "OK" and "Cancelar" at the foot; OK accepts only when `ok` says so.
void rodapeDaPesquisa(QDialog *d, QVBoxLayout *raiz, QPushButton *&ok, QPushButton *&cancelar)
{
    auto *rodape = new QHBoxLayout;
    rodape->addStretch();
    ok = botaoDaPesquisa(d, "BitBtn_Ok", QStringLiteral("OK"));
    cancelar = botaoDaPesquisa(d, "BitBtn_Cancelar", QStringLiteral("Cancelar"));
    rodape->addWidget(ok);
    rodape->addWidget(cancelar);
    raiz->addLayout(rodape);
    QObject::connect(cancelar, &QPushButton::clicked, d, &QDialog::reject);
}

QString campoDaPesquisa(const data::ClientDataSet *ds, const char *campo)
{
    return ds->fieldByName(QLatin1String(campo))->asString();
}

} // namespace

// ---- observation -----------------------------------------------------------------------------

TForm_ObsNF::TForm_ObsNF(remote::ConnectionBroker *logistica, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_ObsNF"));
    setWindowTitle(QStringLiteral("Consulta Observação de Nota Fiscal"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    ClientDataSet_ObsNotaFiscal = dataSetDaPesquisa(this, logistica, "ClientDataSet_ObsNotaFiscal", "DataSetProvider_ObsNotaFiscal", nullptr);
    ClientDataSet_ObsNotaFiscalLinha = new data::ClientDataSet(this);
    ClientDataSet_ObsNotaFiscalLinha->setObjectName(QStringLiteral("ClientDataSet_ObsNotaFiscalLinha"));
    ClientDataSet_ObsNotaFiscalLinha->setDataSetField(ClientDataSet_ObsNotaFiscal, QStringLiteral("SQLDataSet_ObsNotaFiscalLinha"));

    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    BitBtn_Anterior = botaoDaPesquisa(this, "BitBtn_Anterior", QStringLiteral("Anterior"));
    BitBtn_Proximo = botaoDaPesquisa(this, "BitBtn_Proximo", QStringLiteral("Próximo"));
    barra->addWidget(BitBtn_Anterior);
    barra->addWidget(BitBtn_Proximo);
    barra->addWidget(new QLabel(QStringLiteral("Código"), this));
    Edit_CodigoDaObs = editMaiusculoDaPesquisa(this, "Edit_CodigoDaObs");
    Edit_CodigoDaObs->setMaxLength(4);
    Edit_CodigoDaObs->setFixedWidth(60);
    barra->addWidget(Edit_CodigoDaObs);
    Label_Observacao = new QLabel(this);
    Label_Observacao->setObjectName(QStringLiteral("Label_Observacao"));
    barra->addWidget(Label_Observacao, 1);
    raiz->addLayout(barra);
    DBGrid_Linhas = shell::CriaGradeConsulta(this, ClientDataSet_ObsNotaFiscalLinha, {{QStringLiteral("Linha"), QStringLiteral("Linha"), 560, {}}},
                                             QStringLiteral("DBGrid_Linhas"));
    raiz->addWidget(DBGrid_Linhas);
    rodapeDaPesquisa(this, raiz, BitBtn_Ok, BitBtn_Cancelar);
    resize(640, 360);

    connect(BitBtn_Anterior, &QPushButton::clicked, this, [this] { ClientDataSet_ObsNotaFiscal->prior(); });
    connect(BitBtn_Proximo, &QPushButton::clicked, this, [this] { ClientDataSet_ObsNotaFiscal->next(); });
    connect(Edit_CodigoDaObs, &QLineEdit::editingFinished, this, [this] { Edit_CodigoDaObsExit(); });
    connect(BitBtn_Ok, &QPushButton::clicked, this, [this] {
        if (!ClientDataSet_ObsNotaFiscal->isEmpty())
            accept();
    });
    connect(ClientDataSet_ObsNotaFiscal, &data::ClientDataSet::scrolled, this, [this] { atualiza(); });
    connect(ClientDataSet_ObsNotaFiscal, &data::ClientDataSet::dataSetChanged, this, [this] { atualiza(); });
}

void TForm_ObsNF::abre()
{
    ClientDataSet_ObsNotaFiscal->close();
    ClientDataSet_ObsNotaFiscal->open();
    atualiza();
}

void TForm_ObsNF::atualiza()
{
    const bool tem = ClientDataSet_ObsNotaFiscal->active() && !ClientDataSet_ObsNotaFiscal->isEmpty();
    BitBtn_Ok->setEnabled(tem);
    Label_Observacao->setText(tem ? campoDaPesquisa(ClientDataSet_ObsNotaFiscal, "Observacao") : QString());
}

void TForm_ObsNF::Edit_CodigoDaObsExit()
{
    QString codigo;
    try {
        codigo = shell::IncrementaComZeros(Edit_CodigoDaObs->text(), 0, 4);
    } catch (const shell::ErroDeConversao &) {
        return;
    }
    data::ClientDataSet &ds = *ClientDataSet_ObsNotaFiscal;
    for (int i = 1; i <= ds.recordCount(); ++i) {
        if (ds.displayTextAt(i - 1, ds.fieldByName(QStringLiteral("CodigoDaObs"))).startsWith(codigo)) {
            ds.setRecNo(i);
            return;
        }
    }
}

void PesquisaObservacaoDeNotaFiscal(QString &Observacao, QString &CodigoDaObs)
{
    Observacao.clear();
    CodigoDaObs.clear();
    try {
        TForm_ObsNF d(&BrokerDaLogistica());
        d.abre();
        if (ui::runModal(d) != QDialog::Accepted || d.ClientDataSet_ObsNotaFiscal->isEmpty())
            return;
        Observacao = campoDaPesquisa(d.ClientDataSet_ObsNotaFiscal, "Observacao");
        CodigoDaObs = campoDaPesquisa(d.ClientDataSet_ObsNotaFiscal, "CodigoDaObs");
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
}

// ---- carrier ---------------------------------------------------------------------------------

TForm_ConsultaTransportadora::TForm_ConsultaTransportadora(remote::ConnectionBroker *logistica, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_ConsultaTransportadora"));
    setWindowTitle(QStringLiteral("Consulta de Transportadora"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    ClientDataSet_Transportadora =
        dataSetDaPesquisa(this, logistica, "ClientDataSet_Transportadora", "DataSetProvider_Geral", sqlNotaSaida::Transportadoras);
    auto *raiz = new QVBoxLayout(this);
    DBGrid_Transportadora = shell::CriaGradeConsulta(this, ClientDataSet_Transportadora,
                                                     {{QStringLiteral("RazaoSocial"), QStringLiteral("Razão Social"), 420, {}}},
                                                     QStringLiteral("DBGrid_Transportadora"));
    raiz->addWidget(DBGrid_Transportadora);
    rodapeDaPesquisa(this, raiz, BitBtn_Ok, BitBtn_Cancelar);
    connect(BitBtn_Ok, &QPushButton::clicked, this, [this] {
        if (!ClientDataSet_Transportadora->isEmpty())
            accept();
    });
    connect(DBGrid_Transportadora, &QTableView::doubleClicked, BitBtn_Ok, &QPushButton::click);
    resize(480, 360);
}

void PesquisaTransportadora(QString &Cnpj)
{
    Cnpj.clear();
    try {
        TForm_ConsultaTransportadora d(&BrokerDaLogistica());
        d.ClientDataSet_Transportadora->open();
        if (ui::runModal(d) == QDialog::Accepted && !d.ClientDataSet_Transportadora->isEmpty())
            Cnpj = campoDaPesquisa(d.ClientDataSet_Transportadora, "Cnpj");
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
}

// ---- CFOP ------------------------------------------------------------------------------------

TForm_ConsultaCfop::TForm_ConsultaCfop(remote::ConnectionBroker *logistica, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_ConsultaCfop"));
    setWindowTitle(QStringLiteral("Consulta de CFOP por Descrição"));
    ClientDataSet_Cfop = dataSetDaPesquisa(this, logistica, "ClientDataSet_Cfop", "DataSetProvider_Geral", sqlNotaSaida::CfopPorDescricao);
    ClientDataSet_Historico =
        dataSetDaPesquisa(this, logistica, "ClientDataSet_Historico", "DataSetProvider_Geral", sqlNotaSaida::HistoricoDoCfop);
    auto *raiz = new QVBoxLayout(this);
    auto *linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("Descrição"), this));
    Edit_Descricao = editMaiusculoDaPesquisa(this, "Edit_Descricao");
    linha->addWidget(Edit_Descricao, 1);
    raiz->addLayout(linha);
    DBGrid_Cfop = shell::CriaGradeConsulta(this, ClientDataSet_Cfop,
                                           {{QStringLiteral("Cfop"), QStringLiteral("Cfop"), 70, {}},
                                            {QStringLiteral("Descricao"), QStringLiteral("Descrição"), 460, {}}},
                                           QStringLiteral("DBGrid_Cfop"));
    DBGrid_Cfop->setFixedHeight(231);
    raiz->addWidget(DBGrid_Cfop);
    CheckBox_Historico = new QCheckBox(QStringLiteral("Exibir Histórico do CFOP"), this);
    CheckBox_Historico->setObjectName(QStringLiteral("CheckBox_Historico"));
    raiz->addWidget(CheckBox_Historico);
    DBGrid_Historico = shell::CriaGradeConsulta(this, ClientDataSet_Historico,
                                                {{QStringLiteral("Historico"), QStringLiteral("Histórico"), 540, {}}},
                                                QStringLiteral("DBGrid_Historico"));
    DBGrid_Historico->setFixedHeight(105);
    DBGrid_Historico->hide();
    raiz->addWidget(DBGrid_Historico);
    raiz->addStretch();
    rodapeDaPesquisa(this, raiz, BitBtn_Ok, BitBtn_Cancelar);
    BitBtn_Ok->setEnabled(false);
    resize(600, 380);

    connect(Edit_Descricao, &QLineEdit::editingFinished, this, [this] { Edit_DescricaoExit(); });
    connect(BitBtn_Ok, &QPushButton::clicked, this, [this] {
        if (ClientDataSet_Cfop->active() && !ClientDataSet_Cfop->isEmpty())
            accept();
    });
    connect(CheckBox_Historico, &QCheckBox::toggled, this, [this] { mostraHistorico(); });
    connect(ClientDataSet_Cfop, &data::ClientDataSet::scrolled, this, [this] {
        if (CheckBox_Historico->isChecked())
            mostraHistorico();
    });
}

void TForm_ConsultaCfop::defineTipo(const QString &tipo)
{
    TipoDeOperacao = tipo;
    if (tipo == QLatin1String("SAIDA") || tipo == QLatin1String("ENTRADA"))
        setWindowTitle(QStringLiteral("Consulta de CFOP por Descrição (") + tipo + QLatin1Char(')'));
}

void TForm_ConsultaCfop::Edit_DescricaoExit()
{
    if (m_encerrado)
        return;
    const QString texto = Edit_Descricao->text();
    if (texto.isEmpty()) {
        reject();
        return;
    }
    data::ClientDataSet &ds = *ClientDataSet_Cfop;
    ds.close();
    ds.paramByName(QStringLiteral("Descricao")).value = QLatin1Char('%') + shell::EscapaLike(texto) + QLatin1Char('%');
    ds.paramByName(QStringLiteral("TipoDeOperacao")).value = TipoDeOperacao;
    ds.open();
    BitBtn_Ok->setEnabled(!ds.isEmpty());
    if (CheckBox_Historico->isChecked())
        mostraHistorico();
    if (ds.isEmpty()) {
        ui::showMessage(QStringLiteral("Código Fiscal de Operação não Cadastrado"));
        Edit_Descricao->setFocus();
    } else if (ds.recordCount() == 1) {
        BitBtn_Ok->setFocus();
    } else {
        DBGrid_Cfop->setFocus();
    }
}

void TForm_ConsultaCfop::done(int r)
{
    m_encerrado = true;
    QDialog::done(r);
}

void TForm_ConsultaCfop::mostraHistorico()
{
    const bool ver = CheckBox_Historico->isChecked();
    DBGrid_Historico->setVisible(ver);
    DBGrid_Cfop->setFixedHeight(ver ? 118 : 231);
    data::ClientDataSet &h = *ClientDataSet_Historico;
    h.close();
    if (!ver || !ClientDataSet_Cfop->active() || ClientDataSet_Cfop->isEmpty())
        return;
    h.paramByName(QStringLiteral("Cfop")).value = campoDaPesquisa(ClientDataSet_Cfop, "Cfop");
    h.paramByName(QStringLiteral("TipoDeOperacao")).value = TipoDeOperacao;
    h.open();
}

void TForm_ConsultaCfop::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_F9 && ClientDataSet_Cfop->active()) {
        ClientDataSet_Cfop->prior();
    } else if (e->key() == Qt::Key_F10 && ClientDataSet_Cfop->active()) {
        ClientDataSet_Cfop->next();
    } else if (e->key() == Qt::Key_K && (e->modifiers() & Qt::ControlModifier)) {
        try {
            shell::CapturaTela(this);
        } catch (const std::exception &ex) {
            ui::showMessage(QString::fromUtf8(ex.what()));
        }
    } else {
        QDialog::keyPressEvent(e);   // Esc closes as cancelled
        return;
    }
    e->accept();
}

void PesquisaCfop(QString &Descricao, const QString &TipoDeOperacao, QString &Cfop)
{
    Descricao.clear();
    Cfop.clear();
    try {
        TForm_ConsultaCfop d(&BrokerDaLogistica());
        d.defineTipo(TipoDeOperacao);
        d.Edit_Descricao->setFocus();
        if (ui::runModal(d) != QDialog::Accepted || !d.ClientDataSet_Cfop->active() || d.ClientDataSet_Cfop->isEmpty())
            return;
        Descricao = campoDaPesquisa(d.ClientDataSet_Cfop, "Descricao");
        Cfop = campoDaPesquisa(d.ClientDataSet_Cfop, "Cfop");
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
}

// ---- responsible person ------------------------------------------------------------------------

TForm_SelecionarResponsavel::TForm_SelecionarResponsavel(remote::ConnectionBroker *licenca, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_SelecionarResponsavel"));
    setWindowTitle(QStringLiteral("Selecionar Responsaveis"));
    ClientDataSet_Responsavel =
        dataSetDaPesquisa(this, licenca, "ClientDataSet_Responsavel", "DataSetProvider_Geral", sqlNotaSaida::Responsaveis);
    auto *raiz = new QVBoxLayout(this);
    TreeView_Responsavel = new QTreeWidget(this);
    TreeView_Responsavel->setObjectName(QStringLiteral("TreeView_Responsavel"));
    TreeView_Responsavel->setHeaderHidden(true);
    raiz->addWidget(TreeView_Responsavel);
    rodapeDaPesquisa(this, raiz, BitBtn_Ok, BitBtn_Cancelar);
    connect(BitBtn_Ok, &QPushButton::clicked, this, [this] { BitBtn_OkClick(); });
    resize(380, 420);
}

bool TForm_SelecionarResponsavel::abre(const QString &filial, const QString &cnpj, const QString &codigoDoProduto)
{
    data::ClientDataSet &ds = *ClientDataSet_Responsavel;
    ds.close();
    ds.paramByName(QStringLiteral("Filial")).value = filial;
    ds.paramByName(QStringLiteral("Cnpj")).value = cnpj;
    ds.open();
    if (ds.isEmpty())
        return false;
    Imagem.clear();
    const int inicial = codigoDoProduto.isEmpty() ? 2 : 1;
    for (ds.first(); !ds.eof(); ds.next())
        Imagem.insert(campoDaPesquisa(&ds, "CodigoDoResponsavel"), inicial);
    if (!codigoDoProduto.isEmpty()) {
        data::ClientDataSet direitos;
        direitos.setRemoteServer(ds.remoteServer());
        direitos.setProviderName(QStringLiteral("DataSetProvider_Geral"));
        direitos.setCommandText(QString::fromUtf8(sqlNotaSaida::ResponsaveisDoProduto));
        direitos.paramByName(QStringLiteral("Filial")).value = filial;
        direitos.paramByName(QStringLiteral("Cnpj")).value = cnpj;
        direitos.paramByName(QStringLiteral("CodigoDoProduto")).value = codigoDoProduto;
        direitos.open();
        for (direitos.first(); !direitos.eof(); direitos.next()) {
            const QString codigo = campoDaPesquisa(&direitos, "CodigoDoResponsavel");
            if (Imagem.contains(codigo))
                Imagem[codigo] = 2;
        }
    }
    // the tree from each person's Parente; a parent that is not on the list makes a root
    TreeView_Responsavel->clear();
    QHash<QString, QTreeWidgetItem *> itens;
    QList<std::pair<QString, QTreeWidgetItem *>> pais;
    const QIcon permitido = style()->standardIcon(QStyle::SP_DialogApplyButton);
    const QIcon negado = style()->standardIcon(QStyle::SP_DialogCancelButton);
    for (ds.first(); !ds.eof(); ds.next()) {
        const QString codigo = campoDaPesquisa(&ds, "CodigoDoResponsavel");
        auto *item = new QTreeWidgetItem(QStringList{campoDaPesquisa(&ds, "Responsavel").trimmed()});
        item->setData(0, Qt::UserRole, codigo);
        item->setIcon(0, Imagem.value(codigo) == 2 ? permitido : negado);
        itens.insert(codigo.trimmed(), item);
        pais.append({campoDaPesquisa(&ds, "Parente").trimmed(), item});
    }
    for (const auto &[pai, item] : pais) {
        QTreeWidgetItem *acima = itens.value(pai);
        if (acima && acima != item)
            acima->addChild(item);
        else
            TreeView_Responsavel->addTopLevelItem(item);
    }
    TreeView_Responsavel->expandAll();
    TreeView_Responsavel->setCurrentItem(TreeView_Responsavel->topLevelItem(0));
    return true;
}

void TForm_SelecionarResponsavel::BitBtn_OkClick()
{
    const QTreeWidgetItem *item = TreeView_Responsavel->currentItem();
    if (!item)
        return;
    const QString codigo = item->data(0, Qt::UserRole).toString();
    if (Imagem.value(codigo) == 1) {
        ui::showMessage(QStringLiteral("Esse responsavel não tem direito sobre esse produto!"));
        resultado.clear();
        reject();
        return;
    }
    resultado = codigo;
    accept();
}

void EscolheResponsavel(const QString &Filial, const QString &Cnpj, const QString &CodigoDoProduto, QString &CodigoDoResponsavel)
{
    CodigoDoResponsavel.clear();
    try {
        TForm_SelecionarResponsavel d(&shell::BrokerLicenca());
        if (!d.abre(Filial, Cnpj, CodigoDoProduto)) {
            ui::showMessage(QStringLiteral("Não existem responsáveis pra esse cliente!"));
            return;
        }
        if (ui::runModal(d) == QDialog::Accepted)
            CodigoDoResponsavel = d.resultado;
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
}

} // namespace cv::invoices
