// The query screen's print of the picture (group 5) and its detail views (group 7).
#include "billoflading/ConsultaCtrcVantorel.h"

#include "billoflading/ConsultasDosDetalhes.h"
#include "billoflading/Instalacao.h"
#include "billoflading/PorNumeroRegras.h"
#include "billoflading/RegrasDosDetalhes.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Provider.h"
#include "platform/print/PageRender.h"
#include "platform/print/Report.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "shell/Conexao.h"
#include "shell/ConsultaComum.h"
#include "shell/DiversosTela.h"
#include "shell/Processa.h"
#include "platform/os/InstallFolder.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLineEdit>
#include <QTextStream>
#include <QGridLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::billoflading {

namespace {

// Makes the plain button used by the side panels. The object name lets it be found by name, and
// the caller still has to place it in a layout. Auto-default is off so that, inside a dialog,
// Enter in an edit field does not press it.
QPushButton *botaoDoDetalhe(QWidget *pai, const char *nome, const QString &legenda)
{
    auto *b = new QPushButton(legenda, pai);
    b->setObjectName(QLatin1String(nome));
    b->setAutoDefault(false);
    return b;
}

// Makes a large red banner that starts hidden and is not yet in a layout. RecarregaOutrasConsultas
// decides when it replaces the form beside it.
QLabel *painelVermelho(QWidget *pai, const char *nome, const QString &texto)
{
    auto *l = new QLabel(texto, pai);
    l->setObjectName(QLatin1String(nome));
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet(QStringLiteral("background: #c00000; color: white; font-weight: bold; font-size: 16pt; padding: 12px;"));
    l->hide();
    return l;
}

// A field of a view's form as the user reads it: dates by day, numbers with two decimals.
QString valorDoDetalhe(const data::Field *f)
{
    // A field missing from the dataset and a null value both read as blank, so callers can pass
    // the result of findField straight in.
    if (!f || f->isNull())
        return {};
    switch (f->dataType()) {
    case data::FieldType::Date:
    case data::FieldType::DateTime:
        // The time of day is dropped, even for a field that stores one.
        return f->asDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
    case data::FieldType::Float:
    case data::FieldType::Currency:
    case data::FieldType::Decimal:
        // A zero amount still shows its digits; a null one was already returned as blank above.
        return text::formatFloat(u"#,##0.00", f->asFloat());
    default:
        // Whole numbers and texts come through here, so an invoice number gets no decimals, and
        // padding blanks are cut.
        return f->asString().trimmed();
    }
}

// One caption/value pair. Both pointers are kept as given, so they must point at text that
// outlives the call, as the string literals used here do.
struct CampoDoDetalhe {
    const char *campo;
    const char *legenda;
};

// A form of caption/value pairs in `colunas` columns; each value label names its field.
QWidget *formularioDoDetalhe(QWidget *pai, const char *nome, std::initializer_list<CampoDoDetalhe> campos, int colunas)
{
    auto *w = new QFrame(pai);
    w->setObjectName(QLatin1String(nome));
    w->setFrameShape(QFrame::StyledPanel);
    auto *g = new QGridLayout(w);
    int i = 0;
    for (const CampoDoDetalhe &c : campos) {
        // Each pair takes two grid columns. With four pairs per row, the sixth pair (i = 5) lands
        // in row 1, with its caption in column 2 and its value in column 3.
        const int linha = i / colunas, coluna = (i % colunas) * 2;
        auto *legenda = new QLabel(QString::fromUtf8(c.legenda), w);
        legenda->setStyleSheet(QStringLiteral("color: #404040;"));
        auto *valor = new QLabel(w);
        valor->setObjectName(QStringLiteral("Label_") + QLatin1String(c.campo));
        // The link between label and data: preencheCampos and textoDoDetalhe find the value labels
        // by this property, not by object name. The caption labels don't have it and so are never
        // overwritten.
        valor->setProperty("campo", QLatin1String(c.campo));
        valor->setStyleSheet(QStringLiteral("font-weight: bold;"));
        valor->setTextInteractionFlags(Qt::TextSelectableByMouse);
        valor->setMinimumWidth(90);
        g->addWidget(legenda, linha, coluna);
        g->addWidget(valor, linha, coluna + 1);
        ++i;
    }
    // With four pairs per row this stretches columns 1, 3, 5 and 7.
    for (int c = 0; c < colunas; ++c)
        g->setColumnStretch(c * 2 + 1, 1);   // values get the room, captions their own width
    return w;
}

// Opens a dataset behind the wait message. On success the message stays up, because the caller may
// have more to fill in; whoever calls this must end with FechaProcessa, as
// RecarregaOutrasConsultas does.
void abreSobEspera(data::ClientDataSet *ds, const QString &espera)
{
    shell::MostraProcessa(espera);
    try {
        ds->open();
    } catch (...) {
        // On failure the caller's own FechaProcessa is not reached, so the message is taken down
        // here before the error travels on.
        shell::FechaProcessa();
        throw;
    }
}

} // namespace

// Builds the side panel of the print group: printer choice, print, a navigator and the way back.
// It stays hidden until AtivaGrupo shows it, and Imprimir hides it again for the moment of the
// picture.
void TForm_ConsultaCtrcVantorel::montaImpressao()
{
    Panel_Impressao = new QFrame(this);
    Panel_Impressao->setObjectName(QStringLiteral("Panel_Impressao"));
    Panel_Impressao->setFrameShape(QFrame::StyledPanel);
    Panel_Impressao->setFixedWidth(170);
    auto *v = new QVBoxLayout(Panel_Impressao);
    BitBtn_Configurar = botaoDoDetalhe(Panel_Impressao, "BitBtn_Configurar", QStringLiteral("Configurar"));
    BitBtn_Imprimir = botaoDoDetalhe(Panel_Impressao, "BitBtn_Imprimir", QStringLiteral("Imprimir"));
    v->addWidget(BitBtn_Configurar);
    v->addWidget(BitBtn_Imprimir);
    // the record navigator between the bills found
    auto *nav = new QHBoxLayout;
    // Each button carries a pointer to the dataset method it runs, so the four share one click
    // handler below.
    const struct {
        const char *nome, *legenda;
        void (data::ClientDataSet::*passo)();
    } passos[] = {{"NavPrimeiro", "|<", &data::ClientDataSet::first},
                  {"NavAnterior", "<", &data::ClientDataSet::prior},
                  {"NavProximo", ">", &data::ClientDataSet::next},
                  {"NavUltimo", ">|", &data::ClientDataSet::last}};
    for (const auto &p : passos) {
        QPushButton *b = botaoDoDetalhe(Panel_Impressao, p.nome, QLatin1String(p.legenda));
        b->setFixedWidth(34);
        // The handler keeps its own copy of the method pointer: the table is a local variable and
        // is gone by the time a button is clicked.
        const auto passo = p.passo;
        connect(b, &QPushButton::clicked, this, [this, passo] {
            // The buttons can be clicked while no query is open, so the dataset is tested before
            // it is moved.
            if (ClientDataSet_Ctrc->active())
                (ClientDataSet_Ctrc->*passo)();
        });
        nav->addWidget(b);
    }
    v->addLayout(nav);
    QPushButton *voltar = botaoDoDetalhe(Panel_Impressao, "BitBtn_VoltarImpressao", QStringLiteral("Voltar"));
    QPushButton *fechar = botaoDoDetalhe(Panel_Impressao, "BitBtn_FecharImpressao", QStringLiteral("Fechar"));
    v->addWidget(voltar);
    v->addWidget(fechar);
    v->addStretch(1);
    connect(BitBtn_Configurar, &QPushButton::clicked, this, [this] {
        // The choice is taken over when the dialog reports success; a cancelled one leaves the
        // previous printer. Imprimir passes this name to printPages.
        if (shell::ConfiguraImpressora(this))
            impressoraEscolhida = shell::ImpressoraPadrao();
    });
    connect(BitBtn_Imprimir, &QPushButton::clicked, this, &TForm_ConsultaCtrcVantorel::Imprimir);
    connect(voltar, &QPushButton::clicked, this, &TForm_ConsultaCtrcVantorel::Voltar);
    connect(fechar, &QPushButton::clicked, this, &QWidget::close);
    Panel_Impressao->hide();
    // The screen's layout comes from the base class and must be a box layout; with any other kind
    // this unchecked cast would be invalid. The other side panels and Panel_Detalhes rely on the
    // same thing.
    static_cast<QBoxLayout *>(layout())->addWidget(Panel_Impressao);
}

// Builds the side panel of the mail group: the address field, the send button and the way back.
// EnviaCopiaPorEmail reads the addresses from Edit_Email at the moment of sending.
void TForm_ConsultaCtrcVantorel::montaEmail()
{
    Panel_Email = new QFrame(this);
    Panel_Email->setObjectName(QStringLiteral("Panel_Email"));
    Panel_Email->setFrameShape(QFrame::StyledPanel);
    Panel_Email->setFixedWidth(240);
    auto *v = new QVBoxLayout(Panel_Email);
    v->addWidget(new QLabel(QStringLiteral("E-MAIL DE DESTINO"), Panel_Email));
    Edit_Email = new QLineEdit(Panel_Email);
    Edit_Email->setObjectName(QStringLiteral("Edit_Email"));
    const QString dica =
        QStringLiteral("E-Mail de Destino - Obs: Para enviar para mais de um E-Mail, separe os E-Mail por um Ponto e Virgula");
    Edit_Email->setToolTip(dica);
    // Addresses are forced to lower case while the user types. textEdited fires for the user's
    // edits and not for setText, so the correction inside the handler does not call it again.
    connect(Edit_Email, &QLineEdit::textEdited, this, [this, dica](const QString &texto) {
        if (texto != texto.toLower()) {
            // setText moves the cursor to the end. Without restoring it, typing a capital in the
            // middle of an address would throw the user to the end of the field.
            const int cursor = Edit_Email->cursorPosition();
            Edit_Email->setText(texto.toLower());
            Edit_Email->setCursorPosition(cursor);
        }
        // The field is narrow, so the tip shows the full list typed so far; emptying the field
        // brings the instruction back.
        Edit_Email->setToolTip(texto.isEmpty() ? dica : texto.toLower());
    });
    v->addWidget(Edit_Email);
    BitBtn_Enviar = botaoDoDetalhe(Panel_Email, "BitBtn_Enviar", QStringLiteral("Enviar"));
    QPushButton *voltar = botaoDoDetalhe(Panel_Email, "BitBtn_VoltarEmail", QStringLiteral("Voltar"));
    QPushButton *fechar = botaoDoDetalhe(Panel_Email, "BitBtn_FecharEmail", QStringLiteral("Fechar"));
    for (QPushButton *b : {BitBtn_Enviar, voltar, fechar})
        v->addWidget(b);
    v->addStretch(1);
    connect(BitBtn_Enviar, &QPushButton::clicked, this, &TForm_ConsultaCtrcVantorel::EnviaCopiaPorEmail);
    connect(voltar, &QPushButton::clicked, this, &TForm_ConsultaCtrcVantorel::Voltar);
    connect(fechar, &QPushButton::clicked, this, &QWidget::close);
    Panel_Email->hide();
    static_cast<QBoxLayout *>(layout())->addWidget(Panel_Email);
}

// Builds the side panel that picks a detail view. The view buttons are connected later, in
// montaDetalhes, because their target panels don't exist yet; this method therefore has to run
// first.
void TForm_ConsultaCtrcVantorel::montaOutrasConsultas()
{
    Panel_OutrasConsultas = new QFrame(this);
    Panel_OutrasConsultas->setObjectName(QStringLiteral("Panel_OutrasConsultas"));
    Panel_OutrasConsultas->setFrameShape(QFrame::StyledPanel);
    Panel_OutrasConsultas->setFixedWidth(170);
    auto *v = new QVBoxLayout(Panel_OutrasConsultas);
    BitBtn_TabelaPraticada = botaoDoDetalhe(Panel_OutrasConsultas, "BitBtn_TabelaPraticada", QStringLiteral("Tabela Praticada"));
    BitBtn_Historico = botaoDoDetalhe(Panel_OutrasConsultas, "BitBtn_Historico", QString::fromUtf8("Histórico do CTRC"));
    BitBtn_Fatura = botaoDoDetalhe(Panel_OutrasConsultas, "BitBtn_Fatura", QStringLiteral("Fatura"));
    BitBtn_Ocorrencias = botaoDoDetalhe(Panel_OutrasConsultas, "BitBtn_Ocorrencias", QString::fromUtf8("Ocorrências"));
    BitBtn_RelacaoDeEntrega = botaoDoDetalhe(Panel_OutrasConsultas, "BitBtn_RelacaoDeEntrega", QString::fromUtf8("Relação de Entrega"));
    BitBtn_ManifestoViagem = botaoDoDetalhe(Panel_OutrasConsultas, "BitBtn_ManifestoViagem", QStringLiteral("Manifesto Viagem"));
    // these two views were never built: their buttons do nothing
    BitBtn_RelacaoDeEntrega->setEnabled(false);
    BitBtn_ManifestoViagem->setEnabled(false);
    QPushButton *voltar = botaoDoDetalhe(Panel_OutrasConsultas, "BitBtn_VoltarOutras", QStringLiteral("Voltar"));
    QPushButton *fechar = botaoDoDetalhe(Panel_OutrasConsultas, "BitBtn_FecharOutras", QStringLiteral("Fechar"));
    for (QPushButton *b : {BitBtn_TabelaPraticada, BitBtn_Historico, BitBtn_Fatura, BitBtn_Ocorrencias, BitBtn_RelacaoDeEntrega,
                           BitBtn_ManifestoViagem, voltar, fechar})
        v->addWidget(b);
    v->addStretch(1);
    connect(voltar, &QPushButton::clicked, this, &TForm_ConsultaCtrcVantorel::Voltar);
    connect(fechar, &QPushButton::clicked, this, &QWidget::close);
    Panel_OutrasConsultas->hide();
    static_cast<QBoxLayout *>(layout())->addWidget(Panel_OutrasConsultas);
}

// Builds the area that takes the picture's place in the last group: a title, a row of labels
// identifying the bill, and four stacked views of which MostraDetalhe shows one. The grids are
// bound to their datasets here, so the constructor must have created those before calling this.
void TForm_ConsultaCtrcVantorel::montaDetalhes()
{
    Panel_Detalhes = new QFrame(this);
    Panel_Detalhes->setObjectName(QStringLiteral("Panel_Detalhes"));
    Panel_Detalhes->setFrameShape(QFrame::Box);
    auto *v = new QVBoxLayout(Panel_Detalhes);
    Label_TituloDetalhe = new QLabel(Panel_Detalhes);
    Label_TituloDetalhe->setObjectName(QStringLiteral("Label_TituloDetalhe"));
    Label_TituloDetalhe->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 12pt;"));
    v->addWidget(Label_TituloDetalhe);
    auto *cabecalho = new QHBoxLayout;
    // A width of 0 means no minimum, letting the label follow its text, as for the company name
    // and the delivery text.
    auto rotulo = [this, cabecalho](const char *nome, int largura) {
        auto *l = new QLabel(Panel_Detalhes);
        l->setObjectName(QLatin1String(nome));
        l->setStyleSheet(QStringLiteral("font-weight: bold; border: 1px solid #808080; padding: 4px;"));
        if (largura)
            l->setMinimumWidth(largura);
        cabecalho->addWidget(l);
        return l;
    };
    Label_SiglaDetalhe = rotulo("Label_SiglaDetalhe", 50);
    Label_EmpresaDetalhe = rotulo("Label_EmpresaDetalhe", 0);
    Label_NumeroDetalhe = rotulo("Label_NumeroDetalhe", 100);
    Label_EntregueDetalhe = rotulo("Label_EntregueDetalhe", 0);
    Label_CifFobDetalhe = rotulo("Label_CifFobDetalhe", 50);
    cabecalho->addStretch(1);
    v->addLayout(cabecalho);

    // Makes an empty, hidden view with its own vertical layout. All views sit in the same column
    // with equal stretch, so the one made visible gets the whole space.
    auto painel = [this, v](const char *nome) {
        auto *p = new QWidget(Panel_Detalhes);
        p->setObjectName(QLatin1String(nome));
        auto *l = new QVBoxLayout(p);
        l->setContentsMargins(0, 0, 0, 0);
        v->addWidget(p, 1);
        p->hide();
        return p;
    };

    // the freight table applied
    Panel_TabelaPraticada = painel("Panel_TabelaPraticada");
    // The banner and the form below it are alternatives: RecarregaOutrasConsultas shows one and
    // hides the other, depending on the bill's Tabela.
    RzPanel_FreteInformado = painelVermelho(Panel_TabelaPraticada, "RzPanel_FreteInformado", QStringLiteral("FRETE INFORMADO"));
    // The first text of each pair must match a field of ClientDataSet_TabelaPraticada exactly. A
    // misspelt name raises no error: findField gives null and the value stays blank.
    Panel_TabelaDeFrete = formularioDoDetalhe(
        Panel_TabelaPraticada, "Panel_TabelaDeFrete",
        {{"Tabela", "Tabela"}, {"RazaoSocial", "Cliente"}, {"TipoDeTabela", "Tipo de Tabela"}, {"Cadastro", "Cadastro"},
         {"PeriodoInicial", "Vigência de"}, {"PeriodoFinal", "até"}, {"Rota", "Rota"}, {"Tarifa", "Tarifa"},
         {"AcessarOrigem", "Origem por"}, {"ChaveOrigem", "Origem"}, {"AcessarDestino", "Destino por"}, {"ChaveDestino", "Destino"},
         {"DivisaoDaTabela", "Divisão"}, {"PropriaOuFobDirigido", "Própria/FOB Dirigido"}, {"Produto", "Produto"},
         {"Cubagem", "Cubagem"}, {"De", "Faixa de"}, {"Ate", "Faixa até"}, {"UnidadeDeMedida", "Unidade"}, {"Operador", "Operador"},
         {"Valor", "Valor"}, {"ValorMinimo", "Valor Mínimo"}, {"ValorExcedente", "Valor Excedente"},
         {"PesoExcedente", "Peso Excedente"}, {"FreteValorAte", "Frete Valor até"}, {"FreteValorAcima", "Frete Valor acima"},
         {"ValorDaNotaTFT", "% Valor da Nota"}, {"FreteValorMinimo", "Frete Valor Mínimo"}, {"Cat", "CAT"},
         {"Despacho", "Despacho"}, {"PedagioAte", "Pedágio até"}, {"PedagioPeso", "Pedágio Peso"},
         {"PedagioAcima", "Pedágio acima"}, {"Gris", "GRIS"}, {"GrisMinimo", "GRIS Mínimo"}, {"Seguro", "Seguro"},
         {"Outros", "Outros"}, {"Taxas", "Taxas"}, {"ValorPorNotaFiscal", "Valor por Nota"}, {"TaxaDeColeta", "Taxa de Coleta"},
         {"TaxaDeEntrega", "Taxa de Entrega"}, {"ValorMinimoDoFrete", "Mínimo do Frete"}, {"TabelaMaisIcms", "Tabela + ICMS"},
         {"Ademe", "ADEME"}, {"AdemeMinimo", "ADEME Mínimo"}, {"Observacao", "Observação da Rota"},
         {"Observacao1", "Observação 1"}, {"Observacao2", "Observação 2"}, {"ObservacaoRota", "Observações"}},
        4);
    Panel_TabelaPraticada->layout()->addWidget(RzPanel_FreteInformado);
    Panel_TabelaPraticada->layout()->addWidget(Panel_TabelaDeFrete);
    static_cast<QVBoxLayout *>(Panel_TabelaPraticada->layout())->addStretch(1);

    // the history
    Panel_Historico = painel("Panel_Historico");
    Panel_Historico->layout()->addWidget(shell::CriaGradeConsulta(
        Panel_Historico, ClientDataSet_ConhecimentoHistorico,
        {{QStringLiteral("Historico"), QString::fromUtf8("Histórico do Conhecimento"), 900, {}}}, QStringLiteral("DBGrid_Historico")));

    // the invoice
    Panel_Fatura = painel("Panel_Fatura");
    // It starts without text because the wording depends on the bill; situacaoDoFaturamento
    // supplies it when the bill has no invoice.
    RzPanel_SituacaoDeFaturamento = painelVermelho(Panel_Fatura, "RzPanel_SituacaoDeFaturamento", {});
    Panel_Fatura->layout()->addWidget(RzPanel_SituacaoDeFaturamento);
    // Everything that needs an invoice sits in this one container, so a single hide or show
    // switches between it and the red banner.
    Panel_DadosDaFatura = new QWidget(Panel_Fatura);
    Panel_DadosDaFatura->setObjectName(QStringLiteral("Panel_DadosDaFatura"));
    auto *dados = new QVBoxLayout(Panel_DadosDaFatura);
    dados->setContentsMargins(0, 0, 0, 0);
    // This form is filled from the invoice record itself, while the next one, Panel_Duplicata, is
    // filled from a dataset nested in that record. The object names matter:
    // RecarregaOutrasConsultas looks both frames up with findChild.
    dados->addWidget(formularioDoDetalhe(
        Panel_DadosDaFatura, "Panel_CabecalhoDaFatura",
        {{"Empresa", "Empresa"}, {"Fatura", "Fatura"}, {"SerieDaFatura", "Série"}, {"Emissao", "Emissão"},
         {"Cadastro", "Cadastro"}, {"ValorDaFatura", "Valor da Fatura"}, {"Desconto", "Desconto"},
         {"TaxaDeJurosAoDia", "Juros ao Dia"}, {"MultaPorAtraso", "Multa"}, {"NumeroDoLote", "Lote"},
         {"SituacaoImpressao", "Impressão"}, {"SituacaoDaFatura", "Situação"}, {"Cnpj", "CNPJ"}, {"RazaoSocial", "Cliente"},
         {"Inscricao", "Inscrição"}, {"CobTipoDeEndereco", "Cobrança"}, {"CobEndereco", "Endereço"}, {"CobNumero", "Número"},
         {"CobBairro", "Bairro"}, {"CobCidade", "Cidade"}, {"CobUf", "UF"}, {"CobCep", "CEP"}},
        4));
    dados->addWidget(formularioDoDetalhe(
        Panel_DadosDaFatura, "Panel_Duplicata",
        {{"Ordem", "Duplicata"}, {"NossoNumero", "Nosso Número"}, {"Vencimento", "Vencimento"}, {"Liquidacao", "Liquidação"},
         {"ValorDaDuplicata", "Valor"}, {"Saldo", "Saldo"}, {"SituacaoDaDuplicata", "Situação"}, {"Portador", "Portador"},
         {"Descricao", "Banco"}, {"Banco", "Código do Banco"}, {"Agencia", "Agência"}, {"ContaCorrente", "Conta"}},
        4));
    // The grids of the invoice are not made here. Their nested datasets don't exist until an
    // invoice is opened, so religaGradesDaFatura adds them under these two forms.
    Panel_Fatura->layout()->addWidget(Panel_DadosDaFatura);

    // the occurrences and the history of the current one
    Panel_Ocorrencia = painel("Panel_Ocorrencia");
    Panel_Ocorrencia->layout()->addWidget(shell::CriaGradeConsulta(
        Panel_Ocorrencia, ClientDataSet_CtrcOcorVantorel,
        {{QStringLiteral("DataDaOcorrencia"), QStringLiteral("DATA"), 130, QStringLiteral("dd/mm/yyyy")},
         {QStringLiteral("CodigoDaOcorrencia"), QString::fromUtf8("CÓDIGO"), 100, {}},
         {QStringLiteral("Descricao"), QString::fromUtf8("DESCRIÇÃO"), 350, {}},
         {QStringLiteral("SituacaoDaOcorrencia"), QString::fromUtf8("SITUAÇÃO"), 180, {}},
         {QStringLiteral("Solucionada"), QString::fromUtf8("SOLUÇÃO"), 80, {}}},
        QStringLiteral("DBGrid_Ocorrencia")));
    // This grid follows the one above it: moving to another occurrence refills its dataset through
    // the afterScroll handler set in the constructor.
    Panel_Ocorrencia->layout()->addWidget(shell::CriaGradeConsulta(
        Panel_Ocorrencia, ClientDataSet_CtrcOcorenciaHst,
        {{QStringLiteral("Historico"), QString::fromUtf8("OBSERVAÇÃO DA OCORRÊNCIA"), 800, {}}},
        QStringLiteral("DBGrid_OcorrenciaHst")));

    Panel_Detalhes->hide();
    // Inserted directly after the picture so that it appears in the same place when AtivaGrupo
    // hides one and shows the other.
    static_cast<QBoxLayout *>(layout())->insertWidget(layout()->indexOf(Panel_Imagem) + 1, Panel_Detalhes, 1);

    const struct {
        QPushButton *botao;
        QWidget *painel;
    } vistas[] = {{BitBtn_TabelaPraticada, Panel_TabelaPraticada},
                  {BitBtn_Historico, Panel_Historico},
                  {BitBtn_Fatura, Panel_Fatura},
                  {BitBtn_Ocorrencias, Panel_Ocorrencia}};
    for (const auto &vista : vistas) {
        // Copying the pointer lets the handler keep the panel itself, not a reference into the
        // local table.
        QWidget *p = vista.painel;
        connect(vista.botao, &QPushButton::clicked, this, [this, p] { MostraDetalhe(p); });
    }
}

// Order matters here. The datasets come first because the grids bind to them, and the button panel
// comes before the detail views because those connect its buttons. Nothing is opened yet; the
// datasets get their data when a view is shown.
TForm_ConsultaCtrcVantorel::TForm_ConsultaCtrcVantorel(remote::ConnectionBroker *licenca, QWidget *parent,
                                                       remote::ConnectionBroker *acesso)
    : TForm_CtrcPorNumero(configuracaoDaConsulta(), licenca, nullptr, parent), m_acesso(acesso)
{
    remote::ConnectionBroker *b = brokerLicenca();
    ClientDataSet_TabelaPraticada = conjuntoDaTela("ClientDataSet_TabelaPraticada", b, ProviderTabelaPraticada);
    ClientDataSet_ConhecimentoHistorico =
        conjuntoDaTela("ClientDataSet_ConhecimentoHistorico", b, ProviderConhecimentoHistorico);
    ClientDataSet_CRVantorel = conjuntoDaTela("ClientDataSet_CRVantorel", b, ProviderCRVantorel);
    ClientDataSet_CtrcOcorVantorel = conjuntoDaTela("ClientDataSet_CtrcOcorVantorel", b, ProviderCtrcOcorVantorel);
    ClientDataSet_CtrcOcorenciaHst = conjuntoDaTela("ClientDataSet_CtrcOcorenciaHst", b, ProviderCtrcOcorenciaHst);
    montaImpressao();
    montaEmail();
    montaOutrasConsultas();
    montaDetalhes();

    // each occurrence shows its own observations
    ClientDataSet_CtrcOcorVantorel->afterScroll = [this](data::ClientDataSet &ds) {
        ClientDataSet_CtrcOcorenciaHst->close();
        if (ds.isEmpty())
            return;
        // Both parameters come from the occurrence's own record, and must be set before the open
        // that uses them.
        ClientDataSet_CtrcOcorenciaHst->setParam(QStringLiteral("Filial"), ds.fieldByName(QStringLiteral("Filial"))->asString());
        ClientDataSet_CtrcOcorenciaHst->setParam(QStringLiteral("Lancamento"),
                                                 ds.fieldByName(QStringLiteral("Lancamento"))->asString());
        ClientDataSet_CtrcOcorenciaHst->open();
    };
    // No bill is shown yet, so the buttons of the last three groups are matched to gruposLiberados
    // from the start.
    escondePaineisDosGrupos();

    // Cancelling the box gives an empty text, which PesquisaPorPedido takes as giving up.
    perguntaTexto = [this](const QString &titulo, const QString &pergunta) {
        return QInputDialog::getText(this, titulo, pergunta);
    };
    // A filter on the application sees the events of every widget, so eventFilter has to sort out
    // quickly what belongs to this screen. Qt drops the filter by itself when the screen is
    // destroyed.
    qApp->installEventFilter(this);   // F11 and F12 wherever the focus is on the screen
}

// Catches F11 and F12 for the purchase order and order code searches. Returning false lets an
// event go on to its receiver unchanged; returning true ends it here, so the focused field never
// sees the key.
bool TForm_ConsultaCtrcVantorel::eventFilter(QObject *alvo, QEvent *e)
{
    if (e->type() != QEvent::KeyPress)
        return false;
    auto *w = qobject_cast<QWidget *>(alvo);
    // Accepts the screen itself and the widgets inside it. Other screens and dialogs are left
    // alone, including the input box this search opens, which is a window of its own. Receivers
    // that aren't widgets, such as the native window object that gets the key first, fail the
    // cast, so one press doesn't start two searches.
    if (!w || (w != this && !isAncestorOf(w)) || w->window() != window())
        return false;
    auto *k = static_cast<QKeyEvent *>(e);
    // Some keyboards and platforms mark function keys with the keypad flag, so that flag is
    // ignored. With Shift, Ctrl or Alt held, the key is passed on.
    if ((k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || (k->key() != Qt::Key_F11 && k->key() != Qt::Key_F12))
        return false;
    PesquisaPorPedido(k->key() == Qt::Key_F11);
    return true;
}

// Searches invoices by purchase order (true) or order code (false), then loads the bill of the
// first one found. In installations that don't record these, it returns before asking anything, so
// the keys have no visible effect.
void TForm_ConsultaCtrcVantorel::PesquisaPorPedido(bool ordemDeCompra)
{
    if (!instalacao::ordensDeCompra(shell::Config().NomeFantasia))
        return;
    const QString resposta =
        ordemDeCompra ? perguntaTexto(QString::fromUtf8("Identificação da Ordem de Compra"), QStringLiteral("Digite o Ordem de Compra"))
                      : perguntaTexto(QStringLiteral("Identificação do Peidodo"), QString::fromUtf8("Digite o Código do Pedido"));
    // A cancelled box and an answer of blanks both end here, before the search on screen is
    // touched.
    if (resposta.trimmed().isEmpty())
        return;
    TForm_CtrcPorNumero::AtivaGrupo(GrupoNotaFiscal);
    Panel_MaisDeUmaNota->hide();
    ClientDataSet_Nota->close();
    // The invoice dataset is reused with different commands, so parameters left by an earlier
    // search are removed before the new command and its single parameter are set.
    ClientDataSet_Nota->params().clear();
    ClientDataSet_Nota->setCommandText(QString::fromUtf8(ordemDeCompra ? consulta::NotasPorOrdemDeCompra : consulta::NotasPorPedido));
    // The parameter name has to match the one in the command chosen above. The surrounding percent
    // signs are added after EscapaLike has run, so they keep their wildcard meaning: an answer of
    // 45 is sent as %45%.
    ClientDataSet_Nota->setParam(ordemDeCompra ? QStringLiteral("OrdemDeCompraAlternativo") : QStringLiteral("PedidoDeCompra"),
                                 u'%' + shell::EscapaLike(resposta.trimmed()) + u'%');
    ClientDataSet_Nota->open();
    const int linhas = ClientDataSet_Nota->recordCount();
    // Nothing found: the bill search is not run, and the focus goes to the invoice field for
    // another try.
    if (linhas == 0) {
        ui::showMessage(ordemDeCompra ? QString::fromUtf8("Ordem de Compra não Cadastrada...")
                                      : QString::fromUtf8("Pedido não Cadastrado..."));
        Edit_NotaFiscal->setFocus();
        return;
    }
    // With several matches the first is the one loaded, and the panel below tells the user there
    // are more. It was hidden before the search, so a single match shows no leftover notice.
    ClientDataSet_Nota->first();
    if (linhas > 1)
        Panel_MaisDeUmaNota->show();
    PesquisaConhecimento();
}

// Despite its name, it shows buttons as well as hides them: the print, mail and other-queries
// buttons follow gruposLiberados, while the search groups are left untouched. Call it again
// whenever the bill shown changes or goes away.
void TForm_ConsultaCtrcVantorel::escondePaineisDosGrupos()
{
    for (QPushButton *b : std::as_const(botoesDosGrupos)) {
        // The group's number is read from the end of the button's name: "dxNavBarGroup_6" gives 6.
        // A name without a number there gives 0, which counts as a search group and is skipped.
        const int indice = b->objectName().mid(QStringLiteral("dxNavBarGroup_").size()).toInt();
        if (indice >= GrupoImpressao)
            b->setVisible(gruposLiberados().contains(indice));
    }
}

// Closes the five detail datasets so that nothing of the previous bill remains behind the next
// one. The views reopen theirs in RecarregaOutrasConsultas. ExcluiConhecimento calls this too,
// after a deletion.
void TForm_ConsultaCtrcVantorel::AntesDaPesquisa()
{
    for (data::ClientDataSet *ds : {ClientDataSet_TabelaPraticada, ClientDataSet_ConhecimentoHistorico, ClientDataSet_CRVantorel,
                                    ClientDataSet_CtrcOcorVantorel, ClientDataSet_CtrcOcorenciaHst})
        ds->close();
}

// Switches groups. Search groups put the picture back and go to the base class; the others need a
// bill that allows them and exchange the side panels. PreparaImagem, called for printing, is
// undone by RestauraImagem on the way to a search group or in Voltar.
void TForm_ConsultaCtrcVantorel::AtivaGrupo(int indice)
{
    if (indice < GrupoImpressao) {
        Panel_Email->hide();
        Panel_Impressao->hide();
        Panel_OutrasConsultas->hide();
        Panel_Detalhes->hide();
        Panel_Imagem->show();
        RestauraImagem();
        TForm_CtrcPorNumero::AtivaGrupo(indice);
        return;
    }
    // Covers a search that ran and found nothing. A dataset that was never opened passes on to the
    // gruposLiberados test below, which ends without a message.
    if (indice == GrupoImpressao && ClientDataSet_Ctrc->active() && ClientDataSet_Ctrc->isEmpty()) {
        ui::showMessage(QString::fromUtf8("Não há Conhecimento Selecionado para Impressão..."));
        // Calls the base version directly, so this method is not entered a second time.
        TForm_CtrcPorNumero::AtivaGrupo(GrupoAnterior(configuracao().classe));
        return;
    }
    // the bill shown decides (a cancelled bill only has its detail views)
    if (!gruposLiberados().contains(indice))
        return;
    TForm_CtrcPorNumero::AtivaGrupo(indice);
    // The three side panels are hidden together before one is shown, so moving directly between
    // printing, mail and the other queries never leaves two side by side.
    Panel_Impressao->hide();
    Panel_Email->hide();
    Panel_OutrasConsultas->hide();
    if (indice == GrupoEmail) {
        Panel_Detalhes->hide();
        Panel_Imagem->show();
        Panel_Email->show();
        Edit_Email->setFocus();
    } else if (indice == GrupoImpressao) {
        Panel_Detalhes->hide();
        Panel_Imagem->show();
        PreparaImagem();
        Panel_Impressao->show();
    } else if (indice == GrupoOutrasConsultas) {
        Panel_Imagem->hide();
        // The button panel must be visible before MostraDetalhe runs: RecarregaOutrasConsultas
        // returns at once when it isn't, and the view would come up without data.
        Panel_OutrasConsultas->show();
        // The group opens on the freight table view; the panel's buttons lead to the others.
        MostraDetalhe(Panel_TabelaPraticada);
    }
}

// Leaves the print, mail or detail panels and returns to the search the user came from, with the
// picture visible again. The detail datasets are left open; AntesDaPesquisa closes them.
void TForm_ConsultaCtrcVantorel::Voltar()
{
    Panel_Detalhes->hide();
    // The views are hidden one by one as well as through their frame, so no view remains marked as
    // the chosen one after leaving.
    for (QWidget *p : {Panel_TabelaPraticada, Panel_Historico, Panel_Fatura, Panel_Ocorrencia})
        p->hide();
    Panel_OutrasConsultas->hide();
    Panel_Impressao->hide();
    Panel_Email->hide();
    Panel_Imagem->show();
    int anterior = GrupoAnterior(configuracao().classe);
    // The remembered group may itself be one of the last three, for instance after going from mail
    // to printing. Going back there would not leave the panels, so the search by bill number is
    // used instead.
    if (anterior < GrupoConhecimento || anterior >= GrupoImpressao)
        anterior = GrupoConhecimento;   // the search the user came from
    TForm_CtrcPorNumero::AtivaGrupo(anterior);
    RestauraImagem();
}

// Shows one of the four views and loads it. The frame is shown before the reload because
// isVisible, which picks the branch to run there, is false for a widget inside a hidden parent.
void TForm_ConsultaCtrcVantorel::MostraDetalhe(QWidget *painel)
{
    for (QWidget *p : {Panel_TabelaPraticada, Panel_Historico, Panel_Fatura, Panel_Ocorrencia})
        p->setVisible(p == painel);
    Panel_Detalhes->show();
    RecarregaOutrasConsultas();
}

// Puts the view's title on both the window and the frame, and has the base class fill the five
// labels that identify the bill.
void TForm_ConsultaCtrcVantorel::mostraCabecalhoDoDetalhe(const QString &titulo)
{
    setWindowTitle(titulo);
    Label_TituloDetalhe->setText(titulo);
    mostraCabecalhoDoCtrc(Label_SiglaDetalhe, Label_EmpresaDetalhe, Label_NumeroDetalhe, Label_EntregueDetalhe, Label_CifFobDetalhe);
}

// Copies the current record into the value labels under a panel. Without a dataset or a record it
// blanks them instead, so values of a bill seen earlier don't stay. Labels with no "campo"
// property, such as captions, are skipped.
void TForm_ConsultaCtrcVantorel::preencheCampos(QWidget *painel, data::ClientDataSet *ds)
{
    const bool temLinha = ds && ds->active() && !ds->isEmpty();
    for (QLabel *l : painel->findChildren<QLabel *>()) {
        const QString campo = l->property("campo").toString();
        if (!campo.isEmpty())
            l->setText(temLinha ? valorDoDetalhe(ds->findField(campo)) : QString());
    }
}

QString TForm_ConsultaCtrcVantorel::textoDoDetalhe(const QString &campo) const
{
    // The freight table view is searched before the invoice view, and the first match wins.
    // "Cadastro" and "RazaoSocial" exist in both, so for those names the answer is the freight
    // table's text, even while the invoice is on screen.
    for (QWidget *painel : {Panel_TabelaPraticada, Panel_Fatura})
        for (QLabel *l : painel->findChildren<QLabel *>())
            if (l->property("campo").toString() == campo)
                return l->text();
    return {};
}

// Gives the dataset nested in a field of the current invoice, or null when no invoice is open, it
// has no record or the field is missing. Callers must test for null.
data::ClientDataSet *TForm_ConsultaCtrcVantorel::aninhadoDaFatura(const char *campo) const
{
    if (!ClientDataSet_CRVantorel->active() || ClientDataSet_CRVantorel->isEmpty())
        return nullptr;
    const data::Field *f = ClientDataSet_CRVantorel->findField(QLatin1String(campo));
    // findField is used here through a const pointer, while nestedDataSet needs a non-const field;
    // the cast bridges the two.
    return f ? const_cast<data::Field *>(f)->nestedDataSet() : nullptr;
}

// The nested lists are new datasets after each opening: the grids are made again over them.
void TForm_ConsultaCtrcVantorel::religaGradesDaFatura()
{
    // Removes the grids of the previous invoice first. Deleting a widget also takes it out of its
    // layout, so repeated visits don't pile up grids.
    qDeleteAll(m_gradesDaFatura);
    m_gradesDaFatura.clear();
    auto *dados = static_cast<QVBoxLayout *>(Panel_DadosDaFatura->layout());
    // The order of the table is the order on screen: entries, then observations, then the bills of
    // the invoice.
    const struct {
        const char *aninhado, *nome;
        QList<data::DataSetModel::Column> colunas;
    } grades[] = {
        {"SQLDataSet_CRDCCVantorel", "DBGrid_Lancamentos",
         {{QStringLiteral("CodigoDeLancamento"), QString::fromUtf8("CÓDIGO"), 70, {}},
          {QStringLiteral("Descricao"), QString::fromUtf8("DESCRIÇÃO"), 300, {}},
          {QStringLiteral("DataDoLancamento"), QStringLiteral("DATA"), 100, QStringLiteral("dd/mm/yyyy")},
          {QStringLiteral("Credito"), QString::fromUtf8("CRÉDITO"), 110, QStringLiteral("#,##0.00")},
          {QStringLiteral("Debito"), QString::fromUtf8("DÉBITO"), 110, QStringLiteral("#,##0.00")}}},
        {"SQLDataSet_CRHVantorel", "DBGrid_ObservacoesDaFatura",
         {{QStringLiteral("Observacao"), QString::fromUtf8("OBSERVAÇÕES DA FATURA"), 700, {}}}},
        {"SQLDataSet_CRCVantorel", "DBGrid_ConhecimentosDaFatura",
         {{QStringLiteral("Conhecimento"), QStringLiteral("CONHECIMENTO"), 100, {}},
          {QStringLiteral("Remetente"), QStringLiteral("REMETENTE"), 250, {}},
          {QStringLiteral("Destinatario"), QString::fromUtf8("DESTINATÁRIO"), 250, {}},
          {QStringLiteral("DataDeEmissao"), QString::fromUtf8("EMISSÃO"), 100, QStringLiteral("dd/mm/yyyy")},
          {QStringLiteral("CifFob"), QStringLiteral("CIF/FOB"), 60, {}},
          {QStringLiteral("FreteTotal"), QStringLiteral("FRETE"), 110, QStringLiteral("#,##0.00")}}},
    };
    for (const auto &g : grades) {
        data::ClientDataSet *ds = aninhadoDaFatura(g.aninhado);
        // With no invoice open, every nested list is null, so no grid is made and the list stays
        // empty.
        if (!ds)
            continue;
        QTableView *grade = shell::CriaGradeConsulta(Panel_DadosDaFatura, ds, g.colunas, QLatin1String(g.nome));
        dados->addWidget(grade, 1);
        grade->show();
        m_gradesDaFatura.append(grade);
    }
}

// Loads the visible detail view for the bill shown. In each branch the old dataset is closed, the
// server method is called with the bill's keys, and then the dataset is opened. That call must
// come before the open, since it sets up what the provider will deliver.
void TForm_ConsultaCtrcVantorel::RecarregaOutrasConsultas()
{
    escondePaineisDosGrupos();
    // Outside the other-queries group just the group buttons are refreshed, which spares the
    // server calls for views nobody sees.
    if (!Panel_OutrasConsultas->isVisible())
        return;
    bool abriu = false;
    if (Panel_TabelaPraticada->isVisible()) {
        mostraCabecalhoDoDetalhe(QString::fromUtf8("Consulta de Conhecimento - TARIFA UTILIZADA"));
        // For a bill whose Tabela reads "FRETE INFORMADO", the red banner replaces the form of
        // tariff values.
        const bool informado = valorDoCtrc("Tabela").trimmed() == QLatin1String("FRETE INFORMADO");
        RzPanel_FreteInformado->setVisible(informado);
        Panel_TabelaDeFrete->setVisible(!informado);
        ClientDataSet_TabelaPraticada->close();
        // Four values identify the tariff applied: table, validity, route and rate. All are taken
        // from the bill, so the view shows what the bill refers to.
        brokerLicenca()->appServer().call(QStringLiteral("TabelaPraticada"),
                                          {valorDoCtrc("Tabela"), valorDoCtrc("Vigencia"), valorDoCtrc("Rota"), valorDoCtrc("Tarifa")});
        abreSobEspera(ClientDataSet_TabelaPraticada, QStringLiteral("Aguarde! Pesquisando Tabela de Frete..."));
        preencheCampos(Panel_TabelaDeFrete, ClientDataSet_TabelaPraticada);
        abriu = true;
    } else if (Panel_Historico->isVisible()) {
        ClientDataSet_ConhecimentoHistorico->close();
        // Branch and control together identify the bill; the occurrences and the deletion use the
        // same pair.
        brokerLicenca()->appServer().call(QStringLiteral("ConhecimentoHistorico"),
                                          {valorDoCtrc("FilialLancamento"), valorDoCtrc("Controle")});
        abreSobEspera(ClientDataSet_ConhecimentoHistorico, QString::fromUtf8("Aguarde! Pesquisando Histórico..."));
        mostraCabecalhoDoDetalhe(QString::fromUtf8("Consulta de Conhecimento - HISTÓRICO DO CONHECIMENTO"));
        abriu = true;
    } else if (Panel_Fatura->isVisible()) {
        ClientDataSet_CRVantorel->close();
        // An empty company on the bill means it has no invoice. The server isn't asked then, and
        // the banner gives the situation worked out from the print status and the block
        // description.
        if (valorDoCtrc("Empresa").trimmed().isEmpty()) {
            RzPanel_SituacaoDeFaturamento->setText(situacaoDoFaturamento(valorDoCtrc("SituacaoDaImpressaoDoCtrc"),
                                                                         valorDoCtrc("DescricaoBloqueio")));
            RzPanel_SituacaoDeFaturamento->show();
            Panel_DadosDaFatura->hide();
        } else {
            RzPanel_SituacaoDeFaturamento->hide();
            Panel_DadosDaFatura->show();
            brokerLicenca()->appServer().call(QStringLiteral("Fatura"),
                                              {valorDoCtrc("Empresa"), valorDoCtrc("Fatura"), valorDoCtrc("SerieDaFatura")});
            abreSobEspera(ClientDataSet_CRVantorel, QStringLiteral("Aguarde! Pesquisando Faturas..."));
            abriu = true;
        }
        // Also runs when there is no invoice: the dataset was closed above, so this blanks the
        // labels a previous bill may have filled.
        preencheCampos(Panel_DadosDaFatura->findChild<QWidget *>(QStringLiteral("Panel_CabecalhoDaFatura")), ClientDataSet_CRVantorel);
        data::ClientDataSet *duplicatas = aninhadoDaFatura("SQLDataSet_CRDVantorel");
        // The form shows one instalment, the first; positioning the nested list makes that
        // certain. When the list is null, preencheCampos blanks the form.
        if (duplicatas && duplicatas->active())
            duplicatas->first();
        preencheCampos(Panel_DadosDaFatura->findChild<QWidget *>(QStringLiteral("Panel_Duplicata")), duplicatas);
        // Must follow the opening above, because the grids are tied to the nested lists that
        // opening created.
        religaGradesDaFatura();
        mostraCabecalhoDoDetalhe(QString::fromUtf8("Consulta de Conhecimento - DADOS DA FATURA DO CONHECIMENTO"));
    } else if (Panel_Ocorrencia->isVisible()) {
        ClientDataSet_CtrcOcorVantorel->close();
        brokerLicenca()->appServer().call(QStringLiteral("ConhecimentoOcorrencia"),
                                          {valorDoCtrc("FilialLancamento"), valorDoCtrc("Controle")});
        abreSobEspera(ClientDataSet_CtrcOcorVantorel, QString::fromUtf8("Aguarde! Pesquisando Ocorrências..."));
        mostraCabecalhoDoDetalhe(QString::fromUtf8("Consulta de Conhecimento - OCORRÊNCIAS COM O CONHECIMENTO"));
        abriu = true;
    }
    if (abriu) {
        // Observations belong to an occurrence, so they are closed when the open list has none.
        if (ClientDataSet_CtrcOcorVantorel->active() && ClientDataSet_CtrcOcorVantorel->isEmpty() &&
            ClientDataSet_CtrcOcorenciaHst->active())
            ClientDataSet_CtrcOcorenciaHst->close();
        // Takes down the message abreSobEspera left up. The branch without an invoice never raised
        // it, hence the flag.
        shell::FechaProcessa();
    }
}

// Prints the screen as a picture on one A4 page. It needs an open bill with a posting branch;
// otherwise the message is shown and nothing is printed.
void TForm_ConsultaCtrcVantorel::Imprimir()
{
    if (!ClientDataSet_Ctrc->active() || ClientDataSet_Ctrc->isEmpty() || valorDoCtrc("FilialLancamento").trimmed().isEmpty()) {
        ui::showMessage(QString::fromUtf8("Hão há Conhecimento Selecionado para Impressão..."));
        return;
    }
    // The side panel is hidden before the picture is taken so that its buttons don't appear on
    // paper; it returns once printing is over.
    Panel_Impressao->hide();
    // grab renders the widget itself, so other windows lying over the screen don't get into the
    // picture.
    const QImage imagem = grab().toImage();
    print::PageDocument doc;
    // The page follows the shape of the picture: 1200 by 800 pixels gives true here, 800 by 1200
    // gives false.
    doc.setup = print::PageSetup::a4(imagem.width() > imagem.height());
    doc.setup.title = windowTitle();
    print::Canvas tela(doc);
    tela.image(doc.setup.printableMm(), imagem, print::ImageFit::Zoom);
    // An empty name stands for the default printer, which is the case until the user has used
    // Configurar.
    print::printPages(doc, impressoraEscolhida);   // a missing printer is reported there
    Panel_Impressao->show();
}

} // namespace cv::billoflading

namespace cv::billoflading {

// Gives the broker for deletions. One passed to the constructor is used as it is; otherwise the
// program's is connected at the first deletion, so users who never delete need no such connection.
remote::ConnectionBroker *TForm_ConsultaCtrcVantorel::acesso()
{
    if (!m_acesso) {
        shell::TdmConexao &dm = shell::dmConexao();
        if (!dm.ConnectionBroker_Acesso->connection() || !dm.ConnectionBroker_Acesso->connection()->connected())
            dm.conecta(*dm.SocketConnection_Acesso, true);
        // Stored after the connection step, so if that step throws, the member stays null and the
        // next attempt tries to connect again.
        m_acesso = dm.ConnectionBroker_Acesso;
    }
    return m_acesso;
}

// The server deletes the bill with everything that hangs on it in one transaction and checks
// the login again; any refusal or failure leaves the bill whole.
void TForm_ConsultaCtrcVantorel::ExcluiConhecimento()
{
    // The name must match in upper case; blanks around it don't count. This test comes before the
    // question, so other users are turned away without being asked to confirm.
    if (shell::Config().Login.trimmed() != QLatin1String("MASTER")) {
        ui::showMessage(QString::fromUtf8("O Usuário Logado não tem permissão para Deletar Conhecimentos!"));
        return;
    }
    if (!ClientDataSet_Ctrc->active() || ClientDataSet_Ctrc->isEmpty())
        return;
    if (!ui::askYesNo(QStringLiteral("Deseja Excluir este Documento?")))
        return;
    try {
        acesso()->appServer().call(QStringLiteral("ExcluiConhecimento"), {valorDoCtrc("FilialLancamento"), valorDoCtrc("Controle")});
    } catch (const std::exception &) {
        ui::showMessage(QString::fromUtf8("Atensão...Houve um erro ao tentar Excluir este Documento!"));
        // After a failure the screen stays as it was, with the bill still shown and its datasets
        // open.
        return;
    }
    // The print, mail and detail panels make no sense without a bill, so the screen goes back to a
    // search before its data is closed.
    if (grupoAtivo() >= GrupoImpressao)
        Voltar();
    AntesDaPesquisa();
    // Once closed, the dataset no longer offers the deleted bill; MostraConhecimento then redraws
    // from that state and the group buttons are worked out again.
    ClientDataSet_Ctrc->close();
    MostraConhecimento();
    escondePaineisDosGrupos();
}

} // namespace cv::billoflading

namespace cv::billoflading {

// Adds one entry to a text log: the bill as number and branch initials, the error, and a dashed
// line to separate it from the next. Earlier entries are kept because the file is opened for
// appending, and it is created if it doesn't exist. A file that can't be opened raises an
// exception.
void TForm_ConsultaCtrcVantorel::GravaLogDeErro(const QString &nome, const QString &texto)
{
    QFile arquivo(os::installFolder() + u'/' + nome + QStringLiteral(".txt"));
    if (!arquivo.open(QIODevice::Append | QIODevice::Text))
        throw std::runtime_error(arquivo.errorString().toStdString());
    QTextStream saida(&arquivo);
    saida << QString::fromUtf8("Conhecimento nº  -> ") << Label_Conhecimento->text().trimmed() << u'-'
          << Label_Sigla->text().trimmed() << u'\n';
    saida << QString::fromUtf8("Descrição do Erro -> ") << texto << u'\n';
    saida << QString(99, u'-') << u'\n';
}

// A failed send is logged and also shown: the user must not take it for a sent copy.
void TForm_ConsultaCtrcVantorel::EnviaCopiaPorEmail()
{
    // Without a bill there is no picture to send, so it stops before any panel is changed.
    if (!ClientDataSet_Ctrc->active() || ClientDataSet_Ctrc->isEmpty()) {
        ui::showMessage(QString::fromUtf8("Hão há Conhecimento Selecionado para Envio de E-Mail..."));
        return;
    }
    // Number and initials are read once and joined for both subject and text, for example "1234-"
    // followed by the initials.
    const QString numero = Label_Conhecimento->text().trimmed();
    const QString sigla = Label_Sigla->text().trimmed();
    PreparaImagem();
    // Hidden before the capture, as its buttons and the typed addresses don't belong in the copy.
    Panel_Email->hide();
    QString erro;
    try {
        // activeWindow is null when the program doesn't have the focus; the window holding this
        // screen is used then.
        QWidget *janela = QApplication::activeWindow() ? QApplication::activeWindow() : window();
        const QString caminho = shell::CapturaTelaArquivo(janela);
        QFile imagem(caminho);
        if (!imagem.open(QIODevice::ReadOnly))
            throw std::runtime_error(imagem.errorString().toStdString());
        // The whole file is read into memory because the picture travels as bytes in the call; the
        // server gets the file's bare name and not its local path.
        const QByteArray jpeg = imagem.readAll();
        // Raised after the capture: shown earlier, the wait message could end up in the picture.
        shell::MostraProcessa(QStringLiteral("Aguarde! Enviando o Email..."));
        const bool enviado =
            brokerLicenca()
                ->appServer()
                .call(QStringLiteral("EnviarEmailDeEnvio"),
                      {QStringLiteral("CONHECIMENTO"), Edit_Email->text().trimmed(),
                       QString::fromUtf8("COPIA DO CONHECIMENTO Nº ") + numero + u'-' + sigla,
                       shell::Config().RazaoSocial.trimmed(),
                       QString::fromUtf8("Segue Anexo a Cópia do Conhecimento nº ") + numero + u'-' + sigla,
                       QFileInfo(caminho).fileName(), QVariant(jpeg)})
                .toBool();
        // The server answers false when the branch has no sender account, while other failures
        // arrive as exceptions. Both end up in the same text, so one piece of code below reports
        // them.
        if (!enviado)
            erro = QString::fromUtf8("Conta de e-mail de envio não configurada na filial");
    } catch (const std::exception &e) {
        erro = QString::fromUtf8(e.what());
    }
    // The catch above turns standard exceptions into text, so these three steps restore the screen
    // after a failure as well as after a success.
    RestauraImagem();
    Panel_Email->show();
    shell::FechaProcessa();
    // An empty text means the copy was sent; in that case the screen returns without any message.
    if (!erro.isEmpty()) {
        GravaLogDeErro(QStringLiteral("ErroOcorrencia"), erro);
        ui::showMessage(erro);
    }
}

} // namespace cv::billoflading
