/*
 * Writes fixed-width insurance records for a range of manifests or for a period's bills, and
 * prints a checking report of the bills written. Both kinds of record are reduced to one common
 * struct and laid out by a single table of fields, which has a width for each kind. On the screen,
 * the document type decides which filter is shown, how the file is named and which query runs. A
 * run over bills keeps its rows and period in the form, and the report is printed from them. That
 * makes the report available only after a bill file was written, and once per file.
 */
#include "exports/insurers/AverbacaoATM.h"

#include "exports/insurers/ConsultasDasSeguradoras.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/TextJob.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "shell/Config.h"
#include "shell/Formatacao.h"
#include "shell/Validacao.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace cv::exports::seguradoras {

namespace {

using frame::ErroDaExportacao;
using frame::ExecucaoDaExportacao;

// Cut first and filled afterwards, so the result has exactly the given width whatever the length
// of the value. The positions of all later fields in the record rest on this.
QString pedaco(const QString &v, int largura) { return shell::EspacosADireita(v.left(largura), largura); }

// What a record carries, the manifest's or the bill's, for the one table of positions below.
struct DadosAtm {
    // Chooses the width column of the table and the length of the two constant zero amounts; the
    // default is a bill.
    bool manifesto = false;
    QString serie, numero, ufOrigem, ufDestino, valor, placa, motorista, ufFinal, rg;
    QDate emissao;
    QChar documento, cobertura;
    // Borrowed pointers to the caller's configuration and session. The table's functions use them
    // without a check, so both must be set before registro() is called.
    const ConfiguracaoAtm *c = nullptr;
    const SessaoAtm *s = nullptr;
};

// One field of the record: its width in a manifest, its width in a bill, and the function that
// supplies the text. These are plain function pointers, so the lambdas in the table cannot capture
// anything and a new value has to travel through DadosAtm.
struct PecaAtm {
    int manifesto, conhecimento;   // widths
    QString (*valor)(const DadosAtm &);
};

// Stands for a field without a value: the empty text is filled to the field's width, which keeps
// the following fields in place.
QString nada(const DadosAtm &) { return {}; }
// clang-format off
const PecaAtm Pecas[] = {
    {3, 3, [](const DadosAtm &) { return QStringLiteral("033"); }},
    {3, 3, [](const DadosAtm &d) { return d.serie; }},
    {8, 8, nada},
    {6, 6, [](const DadosAtm &d) { return d.numero.mid(2, 6); }},
    {35, 35, nada},
    {2, 2, [](const DadosAtm &d) { return d.ufOrigem; }},
    {35, 35, nada},
    {2, 2, [](const DadosAtm &d) { return d.ufDestino; }},
    {1, 1, [](const DadosAtm &d) { return d.c->urbano; }},
    {1, 1, [](const DadosAtm &d) { return d.c->mercadoria; }},
    {7, 7, nada},
    {16, 15, [](const DadosAtm &d) { return d.valor; }},
    {7, 7, nada},
    {7, 7, [](const DadosAtm &d) { return d.placa; }},
    {32, 32, nada},
    {15, 15, nada},
    {11, 11, [](const DadosAtm &d) { return d.motorista; }},
    {15, 15, nada},
    {1, 1, [](const DadosAtm &d) { return d.c->ocd; }},
    {1, 1, [](const DadosAtm &d) { return d.c->ic; }},
    {1, 1, [](const DadosAtm &d) { return d.c->ri; }},
    {1, 1, [](const DadosAtm &d) { return d.c->transporteProprio; }},
    {79, 79, nada},
    {6, 6, [](const DadosAtm &d) { return d.emissao.toString(QStringLiteral("ddMMyy")); }},
    {1, 1, [](const DadosAtm &d) { return QString(d.documento); }},
    {1, 1, [](const DadosAtm &d) { return d.c->transporte; }},
    {1, 1, [](const DadosAtm &d) { return QString(d.cobertura); }},
    {4, 4, nada},
    {1, 1, [](const DadosAtm &d) { return d.c->rcfdc; }},
    {1, 1, [](const DadosAtm &d) { return d.c->transporte; }},
    {2, 2, [](const DadosAtm &d) { return d.s->uf; }},
    {2, 2, [](const DadosAtm &d) { return d.ufFinal; }},
    {11, 11, [](const DadosAtm &d) { return d.rg; }},
    {2, 2, [](const DadosAtm &d) { return d.c->ramo; }},
    {5, 5, [](const DadosAtm &d) { return d.s->sigla; }},
    {1, 1, [](const DadosAtm &d) { return d.c->rastreado; }},
    {1, 1, [](const DadosAtm &d) { return d.c->escolta; }},
    {80, 80, nada},
    {16, 15, [](const DadosAtm &d) { return d.manifesto ? QStringLiteral("0000000000000,00") : QStringLiteral("000000000000,00"); }},
    {16, 15, [](const DadosAtm &d) { return d.manifesto ? QStringLiteral("0000000000000,00") : QStringLiteral("000000000000,00"); }},
    {1, 1, [](const DadosAtm &d) { return d.c->meiosProprios; }},
};
// clang-format on

QString registro(const DadosAtm &d)
{
    // The table's order is the record's order. The widths add up to 441 characters for a manifest,
    // the figure reserved here, and to 438 for a bill, whose three amounts are one character
    // narrower. Changing one width moves every field after it.
    QString r;
    r.reserve(441);
    for (const PecaAtm &p : Pecas)
        r += pedaco(p.valor(d), d.manifesto ? p.manifesto : p.conhecimento);
    return r;
}

// The redispatch's place when the bill has one, else the recipient's.
bool temRedespacho(const ConhecimentoAtm &b) { return !b.ufRedespacho.trimmed().isEmpty() || !b.cidadeRedespacho.trimmed().isEmpty(); }

// The lists show a code followed by its description, and the record takes the code: "21-TN" with 2
// gives "21", "SIM" with 1 gives "S".
QString primeiro(const QComboBox *c, int n) { return c->currentText().left(n); }
// With nothing selected the text is empty and at(0) would be out of range, so a null character is
// returned; it matches neither available type.
QChar tipoDeDocumento(const QComboBox *c) { return c->currentText().isEmpty() ? QChar() : c->currentText().at(0); }

}  // namespace

// The order of the tests is the priority: a cancelled bill is '2' even if the payer has its own
// insurance, and that insurance outranks the freight. The freight is rounded to money before the
// comparison, so 1.00 still gives '3' and 1.01 gives '1'. Only '1' to '4' can be returned, and the
// report uses the digit as an array index.
QChar coberturaAtm(const ConhecimentoAtm &b)
{
    if (b.situacao.trimmed() == QLatin1String("CANCELADO"))
        return u'2';
    if (b.seguroProprioDoPagador.trimmed() == QLatin1String("SIM"))
        return u'4';
    return text::roundMoney(b.frete) > 1 ? u'1' : u'3';
}

QString textoDaCobertura(QChar codigo)
{
    switch (codigo.unicode()) {
    case u'1': return QStringLiteral("1-PADRAO");
    case u'2': return QStringLiteral("2-CANCELADO");
    case u'3': return QStringLiteral("3-CORTESIA");
    case u'4': return QStringLiteral("4-RESP DE TERC");
    default: return {};
    }
}

QString registroManifestoAtm(const ManifestoAtm &m, const ConfiguracaoAtm &c, const SessaoAtm &s)
{
    // A manifest starts from the session's state and has one destination, which fills both the
    // destination and the final state. Its coverage is fixed, whereas a bill's is worked out from
    // its data.
    DadosAtm d;
    d.manifesto = true;
    d.serie = m.serie;
    d.numero = m.manifesto;
    d.ufOrigem = s.uf;
    d.ufDestino = m.ufDestino;
    d.ufFinal = m.ufDestino;
    // Thirteen integer digits, the separator and two decimals make the 16 characters of the
    // manifest's amount field; a bill has twelve digits and 15 characters.
    d.valor = text::formatFloat(u"0000000000000.00", m.valor).left(16);
    d.placa = m.placa;
    // The mask is removed before the cut, otherwise dots and hyphens would use up part of the
    // eleven positions.
    d.motorista = shell::TiraMascaraDocumento(m.motorista).left(11);
    d.rg = m.rg;
    d.emissao = m.emissao;
    d.documento = u'1';
    d.cobertura = u'1';
    d.c = &c;
    d.s = &s;
    return registro(d);
}

QString registroConhecimentoAtm(const ConhecimentoAtm &b, const ConfiguracaoAtm &c, const SessaoAtm &s)
{
    // The vehicle plate, the driver and the driver's document are not set for a bill, so their
    // fields come out blank. The type '2' and the width column chosen by the default of manifesto
    // belong together.
    DadosAtm d;
    d.serie = b.serie;
    d.numero = b.conhecimento;
    d.ufOrigem = b.ufColeta;
    // The destination is where the redispatch takes the goods over, while the final state remains
    // the recipient's. A bill for BA with a redispatch in SP carries SP here and BA below; without
    // a redispatch both are BA.
    d.ufDestino = temRedespacho(b) ? b.ufRedespacho : b.ufDestinatario;
    d.ufFinal = b.ufDestinatario;
    d.valor = text::formatFloat(u"000000000000.00", b.valorDaNota).left(15);
    d.emissao = b.emissao;
    d.documento = u'2';
    d.cobertura = coberturaAtm(b);
    d.c = &c;
    d.s = &s;
    return registro(d);
}

void imprimeConferenciaAtm(print::TextJob &job, const CabecalhoAtm &c, const QList<ConhecimentoAtm> &bills, const QList<ServicoAtm> &servicos)
{
    const QString regua(133, u'-');
    int pagina = 0;
    const auto cabecalho = [&] {
        if (pagina > 0)
            job.newPage();
        ++pagina;
        job.print(1, 1, c.dataHora);
        job.printCentered(1, 67, QStringLiteral("RELATORIO DE CONHECIMENTOS PARA CONFERENCIA SEGURO AT&M"));
        job.printRight(1, 134, QStringLiteral("Pagina: %1").arg(pagina), print::RightEdge::EndsBefore);
        job.print(2, 1, QStringLiteral("ARQUIVO ENVIADO ") + c.arquivo);
        job.print(3, 1, c.nome);
        job.print(4, 1, c.tipoDeEndereco.trimmed() + u' ' + c.endereco.trimmed() + QStringLiteral(", ") + c.numero.trimmed());
        job.print(5, 1, c.bairro.trimmed() + QStringLiteral(" - ") + c.cidade.trimmed() + QStringLiteral(" - ") + c.uf.trimmed() +
                            QStringLiteral(" - ") + c.cep.trimmed());
        job.print(6, 1, c.cnpj.trimmed() + QStringLiteral(" - ") + c.inscricao.trimmed());
        job.printCentered(7, 67, QStringLiteral("PERIODO DE: ") + text::dateToStr(c.inicio) + QStringLiteral(" A ") + text::dateToStr(c.fim));
        job.print(8, 1, regua);
        job.print(9, 1, QStringLiteral("CTRC     SV REMETENTE        ORIGEM       UF  DESTINATARIO        DESTINO           UF TIPO MOVIMENTO "
                                       "VOL   PESO  PESO CUB  VLR  NOTA"));
        job.print(10, 1, regua);
    };
    cabecalho();
    int linha = 11;
    double volumes = 0, peso = 0, cubado = 0, valor = 0;
    // Indexed directly by the coverage digit, 1 to 4; position 0 stays unused.
    int porCobertura[5] = {0, 0, 0, 0, 0};
    for (const ConhecimentoAtm &b : bills) {
        if (linha > 57) {
            cabecalho();
            linha = 11;
        }
        const QChar cobertura = coberturaAtm(b);
        const bool red = temRedespacho(b);
        job.print(linha, 1, b.conhecimento.trimmed());
        job.print(linha, 10, b.servico.trimmed());
        job.print(linha, 13, b.remetente.left(15));
        job.print(linha, 30, b.cidadeColeta.left(13));
        job.print(linha, 42, u'-' + b.ufColeta.trimmed());
        job.print(linha, 47, b.destinatario.left(18));
        job.print(linha, 67, (red ? b.cidadeRedespacho : b.cidadeDestinatario).left(17));
        job.print(linha, 84, u'-' + (red ? b.ufRedespacho : b.ufDestinatario).trimmed());
        job.print(linha, 88, textoDaCobertura(cobertura));
        job.printNumber(linha, 102, QStringLiteral("####"), b.volumes);
        job.printNumber(linha, 106, QStringLiteral("#######"), b.peso);
        job.printNumber(linha, 116, QStringLiteral("#######"), b.pesoCubado);
        job.printNumber(linha, 124, QStringLiteral("###,##0.00"), b.valorDaNota);
        volumes += b.volumes;
        peso += b.peso;
        // A bill without cubed weight counts with its real weight, so this total can exceed the
        // sum of the column above it. Weights of 100 and 50 with cubed weights of 0 and 80 print 0
        // and 80 but total 180.
        cubado += b.pesoCubado > 0 ? b.pesoCubado : b.peso;
        // Rounded at each addition so that binary fractions of cents do not build up over a long
        // list.
        valor = text::roundMoney(valor + b.valorDaNota);
        ++porCobertura[cobertura.digitValue()];
        ++linha;
    }
    // the totals and the services stay together on the page they start on
    if (linha + 13 + int(servicos.size()) > 66) {
        cabecalho();
        linha = 11;
    }
    job.print(linha, 1, regua);
    job.print(linha + 1, 1, QStringLiteral("Total Geral"));
    // under the detail's columns, right-aligned to their ends: seven-wide sums from 102, 106 and 116
    // would print the volumes and the weight over each other
    const auto total = [&](int fim, double v) { job.printRight(linha + 1, fim, text::formatFloat(u"0", v), print::RightEdge::EndsAt); };
    total(105, volumes);
    total(112, peso);
    total(122, cubado);
    job.printNumber(linha + 1, 122, QStringLiteral("#,###,##0.00"), valor);
    job.print(linha + 2, 1, regua);
    // The printed order is not the order of the codes, so each label carries the index of its own
    // counter.
    const struct {
        const char *rotulo;
        int codigo;
    } contagens[] = {{"Total Cancelados...:", 2}, {"Seguro Proprio.....:", 4}, {"Segurados..........:", 1}, {"Cortesia...........:", 3}};
    int l = linha + 3;
    for (const auto &k : contagens) {
        job.print(l, 1, QLatin1String(k.rotulo));
        // The line advances in the last print of a row, after the label has used the same value.
        // The rows below follow this pattern, so a column added to a row must be printed before
        // the increment.
        job.printNumber(l++, 26, QStringLiteral("######0"), porCobertura[k.codigo]);
    }
    job.print(l, 1, QStringLiteral("Total Conhecimento.:"));
    // Each bill raised exactly one of the four counters, so this number equals their sum.
    job.printNumber(l++, 26, QStringLiteral("######0"), bills.size());
    job.print(l++, 1, regua);
    job.print(l++, 1, QStringLiteral("TORAIS POR TIPO DE SERVICO"));
    job.print(l++, 1, regua);
    job.print(l++, 1, QStringLiteral("SV  DESCRICAO                                      VALOR NOTA"));
    job.print(l++, 1, QString(61, u'-'));
    for (const ServicoAtm &s : servicos) {
        job.print(l, 1, s.servico.trimmed());
        job.print(l, 5, s.descricao.left(30));
        job.printNumber(l++, 50, QStringLiteral("#,###,##0.00"), s.valor);
    }
}

// The screen ---------------------------------------------------------------------------------------

namespace {

// The single report name is what gives the constructor its first report button. The file has no
// default path here because renomeiaAtm() composes one from the filters.
frame::DeclaracaoDaExportacao declaracaoAtm(const QDate &hoje)
{
    frame::DeclaracaoDaExportacao d;
    d.nome = QStringLiteral("Form_AverbacaoATM");
    d.legenda = QString::fromUtf8("Averbação Eletrônica AT&M Alta Tecnologia e Métodos");
    d.comFilial = false;
    d.comFator = false;
    d.relatorios = {QString::fromUtf8("Impressão para Conferência")};
    frame::ArquivoDaTela a;
    a.edit = "Edit_Arquivo";
    a.botao = "SpeedButton_Arquivo";
    a.rotulo = QStringLiteral("Arq.");
    d.arquivos = {a};
    d.hoje = hoje;
    return d;
}

// The default has to match an item's text exactly: findText() returns -1 otherwise and the list
// would start with nothing selected. The parent widget owns the list.
QComboBox *lista(QWidget *pai, const char *nome, std::initializer_list<const char *> itens, const char *padrao)
{
    auto *c = new QComboBox(pai);
    c->setObjectName(QLatin1String(nome));
    for (const char *i : itens)
        c->addItem(QString::fromUtf8(i));
    c->setCurrentIndex(c->findText(QString::fromUtf8(padrao)));
    return c;
}

}  // namespace

TForm_AverbacaoATM::TForm_AverbacaoATM(remote::ConnectionBroker *operacional, QWidget *parent, const QDate &hoje)
    : TelaDeExportacao(declaracaoAtm(hoje), operacional, parent)
{
    ClientDataSet_Manifesto = registers::novoDataSet(this, "ClientDataSet_Manifesto", this->operacional(), QStringLiteral("DataSetProvider_Geral"));
    ClientDataSet_Conhecimento = registers::novoDataSet(this, "ClientDataSet_Conhecimento", this->operacional(), QStringLiteral("DataSetProvider_Geral"));
    dxBarButton_Impressao = botoesDeRelatorio.value(0);
    dxBarButton_Impressao->setObjectName(QStringLiteral("dxBarButton_Impressao"));
    dxBarButton_Impressao->setVisible(true);
    // There is nothing to print until a run over bills has finished.
    dxBarButton_Impressao->setEnabled(false);
    connect(dxBarButton_Impressao, &QPushButton::clicked, this, &TForm_AverbacaoATM::dxBarButton_ImpressaoClick);
    // the frame frees the report buttons after any run; this one prints only the bill file just written
    execucao().aoMudarDeEstado = [this, doFrame = execucao().aoMudarDeEstado](ExecucaoDaExportacao::Estado e) {
        // The frame's own handler was copied into the capture before being replaced. It must run
        // first, because the next line overrides the state it gives the button: off while a run is
        // in progress, and otherwise on only if a bill file is waiting to be checked.
        doFrame(e);
        dxBarButton_Impressao->setEnabled(m_comConferencia && e != ExecucaoDaExportacao::Estado::Executando);
    };

    auto *config = new QGroupBox(QString::fromUtf8("Configuração"), this);
    config->setObjectName(QStringLiteral("GroupBox_Configuracao"));
    auto *form = new QGridLayout(config);
    const char *simNao[] = {"SIM", "NAO"};
    const auto sn = [&](const char *nome, const char *padrao) { return lista(config, nome, {simNao[0], simNao[1]}, padrao); };
    ComboBox_UrbanoSuburbano = sn("ComboBox_UrbanoSuburbano", "NAO");
    ComboBox_TipodeMercadoria = lista(config, "ComboBox_TipodeMercadoria", {"1-GERAL", "2-ESPECIFICA"}, "1-GERAL");
    ComboBox_Ocd = sn("ComboBox_Ocd", "NAO");
    ComboBox_Ic = sn("ComboBox_Ic", "NAO");
    ComboBox_Ri = sn("ComboBox_Ri", "NAO");
    ComboBox_TransporteProprio = sn("ComboBox_TransporteProprio", "SIM");
    ComboBox_Rcfdc = sn("ComboBox_Rcfdc", "SIM");
    ComboBox_Ramo = lista(config, "ComboBox_Ramo", {"21-TN", "32-RCTRC/VI", "54-RC/TRC", "55-RCF/DC", "52-RC/TAC"}, "21-TN");
    ComboBox_Rastreado = sn("ComboBox_Rastreado", "NAO");
    ComboBox_Escolta = sn("ComboBox_Escolta", "NAO");
    ComboBox_TransportesporMeiosProprios = sn("ComboBox_TransportesporMeiosProprios", "NAO");
    ComboBox_TipoDeTransporte =
        lista(config, "ComboBox_TipoDeTransporte", {"1-RODOVIARIO", "2-MARITIMO", "3-FLUVIAL", "4-FERROVIARIO", "5-AEREO"}, "1-RODOVIARIO");
    const std::pair<const char *, QComboBox *> campos[] = {
        {"Urbano/Suburbano", ComboBox_UrbanoSuburbano}, {"Tipo de Mercadoria", ComboBox_TipodeMercadoria},
        {"Outras Taxas OCD", ComboBox_Ocd}, {"IC", ComboBox_Ic}, {"RI", ComboBox_Ri},
        {"Transporte Próprio", ComboBox_TransporteProprio}, {"Taxa de RCFDC", ComboBox_Rcfdc}, {"Ramo", ComboBox_Ramo},
        {"Rastreado", ComboBox_Rastreado}, {"Escolta", ComboBox_Escolta},
        {"Transportes por Meios Próprios", ComboBox_TransportesporMeiosProprios}, {"Tipo de Transporte", ComboBox_TipoDeTransporte},
    };
    // Three pairs of label and list to a row: the fifth entry, i = 4, goes to row 1, with its
    // label in column 2 and its list in column 3.
    int i = 0;
    for (const auto &[rotulo, combo] : campos) {
        form->addWidget(new QLabel(QString::fromUtf8(rotulo), config), i / 3, (i % 3) * 2);
        form->addWidget(combo, i / 3, (i % 3) * 2 + 1);
        ++i;
    }

    auto *documento = new QHBoxLayout;
    ComboBox_TipodeDocumento =
        lista(this, "ComboBox_TipodeDocumento", {"1-MDF-e", "2-CT-e", "3-NF-e", "4-ORDEM CARGA", "5-OUTROS"}, "2-CT-e");
    documento->addWidget(ComboBox_TipodeDocumento);
    Panel_Manifesto = new QWidget(this);
    Panel_Manifesto->setObjectName(QStringLiteral("Panel_Manifesto"));
    auto *m = new QHBoxLayout(Panel_Manifesto);
    m->setContentsMargins(0, 0, 0, 0);
    Edit_ManifestoDe = new QLineEdit(QStringLiteral("00000000"), Panel_Manifesto);
    Edit_ManifestoDe->setObjectName(QStringLiteral("Edit_ManifestoDe"));
    Edit_ManifestoAte = new QLineEdit(QStringLiteral("00000000"), Panel_Manifesto);
    Edit_ManifestoAte->setObjectName(QStringLiteral("Edit_ManifestoAte"));
    for (QLineEdit *e : {Edit_ManifestoDe, Edit_ManifestoAte})
        e->setMaxLength(8);
    m->addWidget(new QLabel(QStringLiteral("Manifesto de"), Panel_Manifesto));
    m->addWidget(Edit_ManifestoDe);
    m->addWidget(new QLabel(QString::fromUtf8("até"), Panel_Manifesto));
    m->addWidget(Edit_ManifestoAte);
    documento->addWidget(Panel_Manifesto);
    // the bill panel is the frame's own period, under its label
    Panel_Ctrc = findChild<QWidget *>(QStringLiteral("Panel_Periodo"));
    // The label is recognised by its text, which is replaced right here, so a later search for the
    // old text would fail. The pointer is kept for trocaDocumento() to show and hide it.
    for (QLabel *l : findChildren<QLabel *>())
        if (l->text() == QString::fromUtf8("Período de")) {
            m_rotuloDoPeriodo = l;
            l->setText(QString::fromUtf8("CTRC Emissão"));
        }
    documento->addStretch(1);
    opcoes()->addLayout(documento);
    opcoes()->addWidget(config);

    // The first number is copied to the second field, so a single manifest needs to be typed only
    // once. After invalid input nothing is copied and the focus stays here. The file name is
    // renewed when the second field is left in turn.
    connect(Edit_ManifestoDe, &QLineEdit::editingFinished, this, [this] {
        if (saiDoManifesto(Edit_ManifestoDe)) {
            Edit_ManifestoAte->setText(Edit_ManifestoDe->text());
            Edit_ManifestoAte->setFocus();
        }
    });
    connect(Edit_ManifestoAte, &QLineEdit::editingFinished, this, [this] {
        if (saiDoManifesto(Edit_ManifestoAte)) {
            ComboBox_UrbanoSuburbano->setFocus();
            renomeiaAtm();
        }
    });
    connect(ComboBox_TipodeDocumento, &QComboBox::currentIndexChanged, this, [this] { trocaDocumento(); });
    for (QDateEdit *d : {DateTimePicker_Inicio, DateTimePicker_Fim})
        connect(d, &QDateEdit::dateChanged, this, [this] { renomeiaAtm(); });
    // The default type was selected before the signal was connected, so the first arrangement of
    // panels, buttons and file name has to be requested explicitly.
    trocaDocumento();
}

// Takes the codes at the start of the selected texts, two characters for the branch of insurance
// and one for the rest. An item whose text did not begin with its code would change what is
// written to the record.
ConfiguracaoAtm TForm_AverbacaoATM::configuracao() const
{
    ConfiguracaoAtm c;
    c.urbano = primeiro(ComboBox_UrbanoSuburbano, 1);
    c.mercadoria = primeiro(ComboBox_TipodeMercadoria, 1);
    c.ocd = primeiro(ComboBox_Ocd, 1);
    c.ic = primeiro(ComboBox_Ic, 1);
    c.ri = primeiro(ComboBox_Ri, 1);
    c.transporteProprio = primeiro(ComboBox_TransporteProprio, 1);
    c.rcfdc = primeiro(ComboBox_Rcfdc, 1);
    c.ramo = primeiro(ComboBox_Ramo, 2);
    c.rastreado = primeiro(ComboBox_Rastreado, 1);
    c.escolta = primeiro(ComboBox_Escolta, 1);
    c.meiosProprios = primeiro(ComboBox_TransportesporMeiosProprios, 1);
    c.transporte = primeiro(ComboBox_TipoDeTransporte, 1);
    return c;
}

bool TForm_AverbacaoATM::saiDoManifesto(QLineEdit *e)
{
    try {
        // Adding zero leaves the number as it is and only formats it: "123" becomes "00000123".
        // The fixed width matters because the range is compared as text, where an unfilled "123"
        // would sort after "00000200".
        e->setText(shell::IncrementaComZeros(e->text().trimmed(), 0, 8));
        return true;
    } catch (const shell::ErroDeConversao &) {
        ui::messageBox(QString::fromUtf8("Digite apenas Números neste Campo!"), {}, ui::MessageButtons::Ok, ui::MessageIcon::Warning);
        e->setFocus();
        return false;
    }
}

// Only types 1 and 2 can be generated; for the others both filters are hidden and the file
// controls disabled. The period's panel and label were looked up in the frame by name and by text,
// so they are tested for null before use.
void TForm_AverbacaoATM::trocaDocumento()
{
    const QChar tipo = tipoDeDocumento(ComboBox_TipodeDocumento);
    const bool disponivel = tipo == u'1' || tipo == u'2';
    Panel_Manifesto->setVisible(tipo == u'1');
    if (Panel_Ctrc)
        Panel_Ctrc->setVisible(tipo == u'2');
    if (m_rotuloDoPeriodo)
        m_rotuloDoPeriodo->setVisible(tipo == u'2');
    Gerar->setEnabled(disponivel);
    edit("Edit_Arquivo")->setEnabled(disponivel);
    if (auto *b = findChild<QPushButton *>(QStringLiteral("SpeedButton_Arquivo")))
        b->setEnabled(disponivel);
    renomeiaAtm();
}

// Replaces whatever stands in the path field, a name typed by hand included, whenever the type, a
// date or the final manifest changes. Manifests 00000123 to 00000130 give
// ATM-MANIFESTO-00000123-00000130.TXT; bills use the two dates of the period. For the other types
// the field keeps its last content.
void TForm_AverbacaoATM::renomeiaAtm()
{
    const QChar tipo = tipoDeDocumento(ComboBox_TipodeDocumento);
    QString nome;
    if (tipo == u'1')
        nome = QStringLiteral("ATM-MANIFESTO-") + Edit_ManifestoDe->text().trimmed() + u'-' + Edit_ManifestoAte->text() + QStringLiteral(".TXT");
    else if (tipo == u'2')
        nome = QStringLiteral("ATM-CONHECIMENTO-") + inicio().toString(QStringLiteral("ddMMyyyy")) + QStringLiteral("-A-") +
               fim().toString(QStringLiteral("ddMMyyyy")) + QStringLiteral(".TXT");
    else
        return;
    edit("Edit_Arquivo")->setText(QStringLiteral("C:\\CARROVELOX\\") + frame::pedacoDoNome(nome));
}

void TForm_AverbacaoATM::gera()
{
    // The button is already disabled for the other types, but gera() is public and can be called
    // without it.
    const QChar tipo = tipoDeDocumento(ComboBox_TipodeDocumento);
    if (tipo != u'1' && tipo != u'2') {
        ui::messageBox(QString::fromUtf8("Desculpe...Somente esta Disponível para Manifestos e Conhecimento!"), {}, ui::MessageButtons::Ok,
                       ui::MessageIcon::Information);
        return;
    }
    const bool manifestos = tipo == u'1';
    // Read once before the run, so the records of one file share the same options and session
    // values.
    const ConfiguracaoAtm cfg = configuracao();
    const shell::TConfig &k = shell::Config();
    const SessaoAtm sessao{k.Uf, k.Sigla};
    QList<ConhecimentoAtm> bills;
    ExecucaoDaExportacao::Passos p;
    p.espera = manifestos ? QStringLiteral("Aguarde! Pesquisando Manifestos...") : QStringLiteral("Aguarde! Pesquisando Conhecimentos...");
    p.semMovimento = manifestos ? QString::fromUtf8("Não foi Localizado nenhum Manifesto para os Dados Informado!")
                                : QString::fromUtf8("Não foi Localizado nenhum Conhecimento para os Dados Informado!");
    QString caminho;
    data::ClientDataSet *ds = manifestos ? ClientDataSet_Manifesto : ClientDataSet_Conhecimento;
    p.seleciona = [&] {
        // The local variable hides the member function, hence this->. The path is fixed during the
        // selection and used by the writing step, which therefore depends on this step having run.
        caminho = this->caminho("Edit_Arquivo");
        if (manifestos) {
            // the range as typed, formatted to eight digits, compared as text
            frame::abreSelecao(ds, consulta::ManifestosAtm,
                               {consulta::texto("ManifestoDe", Edit_ManifestoDe->text().trimmed()), consulta::texto("ManifestoAte", Edit_ManifestoAte->text().trimmed())});
        } else {
            // The screen offers no choice of branch, so the session's branch is added to the
            // period. dxBarButton_ImpressaoClick() repeats these filters for the totals by
            // service, and a change here has to be made there as well.
            data::Params x = parametros(QString(), QStringLiteral("Inicio"), QStringLiteral("Fim"));
            x << consulta::texto("FilialLancamento", k.Filial) << consulta::texto("Situacao", QStringLiteral("AGUARDANDO IMPRESSAO"));
            frame::abreSelecao(ds, consulta::ConhecimentosAtm, x);
        }
        return ds->recordCount();
    };
    p.escreve = [&](ExecucaoDaExportacao &run) {
        const int f = run.arquivo(caminho, true);
        const auto t = [ds](const char *n) { return ds->fieldByName(QLatin1String(n))->asString(); };
        const auto v = [ds](const char *n) { return ds->fieldByName(QLatin1String(n))->asFloat(); };
        for (ds->first(); !ds->eof(); ds->next()) {
            if (manifestos) {
                // Filled by position, so the values must follow the order of the struct's members.
                ManifestoAtm m{t("Serie"), t("Manifesto"), t("UfDestino"), t("Placa"), t("Motorista"), t("Rg"),
                               ds->fieldByName(QStringLiteral("Emissao"))->value().toDate(), v("Valor")};
                run.linha(f, registroManifestoAtm(m, cfg, sessao));
            } else {
                ConhecimentoAtm b;
                b.serie = t("SerieDoConhecimento");
                b.conhecimento = t("Conhecimento");
                b.servico = t("Servico");
                b.situacao = t("SituacaoDaImpressaoDoCtrc");
                b.seguroProprioDoPagador = t("SeguroProprio");
                b.remetente = t("NomeRemetente");
                b.cidadeColeta = t("CidadeColeta");
                b.ufColeta = t("UfColeta");
                b.destinatario = t("NomeDestinatario");
                b.cidadeDestinatario = t("CidadeDestinatario");
                b.ufDestinatario = t("UfDestinatario");
                b.cidadeRedespacho = t("CidadeRedespacho");
                b.ufRedespacho = t("UfRedespacho");
                b.emissao = ds->fieldByName(QStringLiteral("DataDeEmissao"))->value().toDate();
                b.frete = v("FreteTotal");
                b.peso = v("Peso");
                b.pesoCubado = v("PesoCubado");
                b.valorDaNota = v("ValorDaNota");
                b.volumes = ds->fieldByName(QStringLiteral("Volumes"))->asInteger();
                run.linha(f, registroConhecimentoAtm(b, cfg, sessao));
                // Kept in the order written, so the report lists the same bills in the same
                // sequence as the file.
                bills << b;
            }
            run.passo();
        }
    };
    p.mensagemFinal = [&] {
        // Besides giving the text, this step hands the written bills over to the report. The
        // period is stored with them because the dates on the screen can be changed before
        // printing. A manifest run stores nothing and leaves the report disabled.
        if (!manifestos) {
            m_conhecimentos = bills;
            m_inicio = inicio();
            m_fim = fim();
            m_comConferencia = true;
            dxBarButton_Impressao->setEnabled(true);
        }
        return QStringLiteral("O Arquivo ") + edit("Edit_Arquivo")->text() + QStringLiteral(" foi Gerados com Sucesso...");
    };
    // Withdrawn before the run starts, so a run that finds nothing or does not reach its final
    // message cannot leave the report of an earlier file available.
    m_comConferencia = false;
    const auto r = execucao().executa(p);
    // Puts the user back on the first filter of the chosen type. The cast is needed because the
    // two widgets have different classes and the conditional needs one common type.
    if (r == ExecucaoDaExportacao::Resultado::SemMovimento)
        (manifestos ? static_cast<QWidget *>(Edit_ManifestoDe) : DateTimePicker_Inicio)->setFocus();
    // unlike the other toolbar screens, this one writes again from the same opening
    liberaEntradas();
    // Set last, so that it decides over what the frame and liberaEntradas() did to the buttons.
    dxBarButton_Impressao->setEnabled(m_comConferencia);
}

void TForm_AverbacaoATM::dxBarButton_ImpressaoClick()
{
    CabecalhoAtm c;
    QList<ServicoAtm> servicos;
    const shell::TConfig &k = shell::Config();
    // Everything that needs the server is fetched before the print job exists. On an error the
    // method returns with the report still enabled, and the user can try again.
    try {
        c.dataHora = text::dateTimeToStr(operacional()->appServer().call(QStringLiteral("DataHoraDoServidor")).toDateTime());
        c.arquivo = edit("Edit_Arquivo")->text();
        c.inicio = m_inicio;
        c.fim = m_fim;
        data::ClientDataSet *g = ClientDataSet_Geral;
        frame::abreSelecao(g, consulta::FilialDaConferenciaAtm, {consulta::texto("Filial", k.Filial)});
        // With no row for the branch, the heading's fields become empty texts instead of being
        // read from an empty dataset.
        const auto t = [g](const char *n) { return g->isEmpty() ? QString() : g->fieldByName(QLatin1String(n))->asString(); };
        c.nome = t("RazaoSocial");
        c.tipoDeEndereco = t("TipoDeEndereco");
        c.endereco = t("Endereco");
        c.numero = t("Numero");
        c.bairro = t("Bairro");
        c.cidade = t("Cidade");
        c.uf = t("Uf");
        c.cep = t("Cep");
        c.cnpj = t("Cnpj");
        c.inscricao = t("Inscricao");
        // Uses the period stored by the run, not the dates now on the screen. The same dataset is
        // reopened for this query, so the branch's data must already have been copied into the
        // heading.
        data::Params x = shell::parametrosDoPeriodo(m_inicio, m_fim, QStringLiteral("Inicio"), QStringLiteral("Fim"));
        x << consulta::texto("FilialLancamento", k.Filial) << consulta::texto("Situacao", QStringLiteral("AGUARDANDO IMPRESSAO"));
        frame::abreSelecao(g, consulta::ServicosAtm, x);
        for (g->first(); !g->eof(); g->next())
            servicos << ServicoAtm{g->fieldByName(QStringLiteral("Servico"))->asString(), g->fieldByName(QStringLiteral("Descricao"))->asString(),
                                   g->fieldByName(QStringLiteral("Valor"))->asFloat()};
        g->close();
    } catch (const data::RemoteError &e) {
        ui::messageBox(e.message(), {}, ui::MessageButtons::Ok, ui::MessageIcon::Error);
        return;
    }
    // The 66 lines and 133 columns are the page that imprimeConferenciaAtm() counts on for its
    // breaks and rules; change them together.
    print::TextJob job(print::previewedReport(print::Pitch::S17cpp, 66, 133, QString::fromUtf8("Relatório de Conhecimentos para Conferencia - Seguro")));
    job.open();
    // When the setup is declined the job is dropped, but the report stays enabled and can be
    // requested again.
    if (!job.setup()) {
        job.abandon();
        return;
    }
    imprimeConferenciaAtm(job, c, m_conhecimentos, servicos);
    job.close();
    // Once printed, the report is off until another bill file is written.
    m_comConferencia = false;
    dxBarButton_Impressao->setEnabled(false);
}

void registraTelaDaAverbacaoAtm()
{
    ui::registerScreen(QStringLiteral("TForm_AverbacaoATM"), [] { return new TForm_AverbacaoATM; });
}

}  // namespace cv::exports::seguradoras
