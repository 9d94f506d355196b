/*
 * Writes the bank remittance file for one portador's duplicatas and shows the progress in a
 * dialog. GeraRemessaBanco selects the rows and passes them to gera, which loads the account
 * records, has the server number the batch, turns each row into a title through preencheTitulo and
 * lets TbolCobranca write the file. The server is called twice, AtualizaGeraRemessaLote before the
 * file exists and ConfirmaRemessaLote after it is written, and that order must stay. Failures
 * inside gera go through mostraErro and return in the result's erro. Pasta and m_abrePasta tie the
 * run to eventFilter, which opens the folder once a file is there.
 */
#include "collection/screens/LayoutRemessaBanco.h"

#include "collection/Consultas.h"
#include "collection/Instalacao.h"
#include "collection/PastaDoBanco.h"
#include "collection/engine/Cobranca.h"
#include "collection/engine/Rotinas.h"
#include "platform/data/Provider.h"
#include "platform/office/Spreadsheet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "registers/Comum.h"
#include "registers/FrotaComum.h"
#include "shell/Config.h"
#include "shell/Conexao.h"
#include "shell/DigitoVerificador.h"
#include "shell/Formatacao.h"
#include "shell/Validacao.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace cv::collection::screens {

namespace {

using data::Param;
using data::Params;

// For literals with accents: QLatin1String would read each UTF-8 byte as a character of its own
// and garble them.
QString u8(const char *s) { return QString::fromUtf8(s); }

// A column the packet lacks and a row past its end both give an empty string, so callers cannot
// tell them from an empty field. This lets the lookups read row 0 of an empty packet, such as a
// sacado that was not found.
QString txt(const data::DataPacket &d, int linha, const char *campo)
{
    const int i = d.indexOf(QLatin1String(campo));
    return i < 0 || linha >= d.rows.size() ? QString() : d.rows.at(linha).value(i).toString();
}
// Like txt but keeps the type. When nothing is found the QVariant is invalid, which later converts
// to an invalid date or to 0.
QVariant val(const data::DataPacket &d, int linha, const char *campo)
{
    const int i = d.indexOf(QLatin1String(campo));
    return i < 0 || linha >= d.rows.size() ? QVariant() : d.rows.at(linha).value(i);
}

// Anything TipoDePessoa does not classify as "J" or "F" becomes tiOutro, so a bad document does
// not stop the run here.
TTipoInscricao inscricao(const QString &documento)
{
    const QString t = shell::TipoDePessoa(documento);
    return t == QLatin1String("J") ? TTipoInscricao::tiPessoaJuridica
         : t == QLatin1String("F") ? TTipoInscricao::tiPessoaFisica
                                   : TTipoInscricao::tiOutro;
}

// The same code means different things to the two banks: "02" is edDuplicataRural for 748 and
// edNotaPromissoria for 341. On false, e is left exactly as the caller passed it; that covers
// unknown codes, codes the bank does not have and every bank other than 748 and 341.
bool especie(const QString &banco, const QString &codigo, TEspecieDocumento &e)
{
    using E = TEspecieDocumento;
    // The tem flags say whether the bank has the code at all. Where a flag is false the value
    // beside it only fills the column and is never read: "10" exists for 748 alone, "13" for 341
    // alone.
    struct Linha { const char *codigo; E b748, b341; bool tem748, tem341; };
    static const Linha tabela[] = {
        {"01", E::edDuplicataMercantil, E::edDuplicataMercantil, true, true},
        {"02", E::edDuplicataRural, E::edNotaPromissoria, true, true},
        {"03", E::edNotaPromissoria, E::edNotaSeguro, true, true},
        {"04", E::edNotaPromissoriaRural, E::edMensalidadeEscolar, true, true},
        {"05", E::edNotaSeguro, E::edRecibo, true, true},
        {"06", E::edRecibo, E::edContrato, true, true},
        {"07", E::edLetraCambio, E::edCosseguros, true, true},
        {"08", E::edNotaDebito, E::edDuplicataServico, true, true},
        {"09", E::edDuplicataServico, E::edLetraCambio, true, true},
        {"10", E::edOutros, E::edOutros, true, false},
        {"13", E::edOutros, E::edNotaDebito, false, true},
        {"15", E::edOutros, E::edDocumentoDivida, false, true},
        {"16", E::edOutros, E::edEncargosCondominiais, false, true},
        {"99", E::edOutros, E::edOutros, false, true},
    };
    for (const Linha &l : tabela)
        if (codigo == QLatin1String(l.codigo)) {
            if (banco == QLatin1String("748") && l.tem748) {
                e = l.b748;
                return true;
            }
            if (banco == QLatin1String("341") && l.tem341) {
                e = l.b341;
                return true;
            }
        }
    return false;
}

// Base 10 whatever the leading zeros, so "09" and "9" both give 9. Empty or non-numeric text gives
// 0, which matches none of the instruction numbers compared below.
int comoInteiro(const QString &s)
{
    bool ok = false;
    const int v = s.trimmed().toInt(&ok);
    return ok ? v : 0;
}

} // namespace

// Fills one title from row d.linha of the duplicatas, with row 0 of the account, bloqueto,
// portador and sacado packets and the company data of the configuration. The caller passes the
// same title object for every row, so a field that is assigned only under a condition keeps its
// former value when the condition fails.
void preencheTitulo(TbolTitulo &t, const DadosDoTitulo &d)
{
    const shell::TConfig &s = shell::Config();
    const int i = d.linha;
    const QString banco = txt(d.conta, 0, "Banco").trimmed();
    t.Cedente.TipoInscricao = inscricao(s.CnpjEmpresa);
    t.Cedente.NumeroCPFCGC = shell::TiraMascaraDocumento(s.CnpjEmpresa);
    t.Cedente.Nome = s.RazaoSocial;
    // Bank 041 takes agency, code and digit joined as the cedente code: "0100", "1234567" and "89"
    // give "0100123456789". Other banks get the bare code, with the digit in its own field below.
    t.Cedente.CodigoCedente = banco == QLatin1String("041")
                                  ? txt(d.conta, 0, "Agencia").trimmed() + txt(d.blq, 0, "CodigoDoCedente").trimmed()
                                        + txt(d.blq, 0, "DigitoDoCedente").trimmed()
                                  : txt(d.blq, 0, "CodigoDoCedente").trimmed();
    t.Cedente.DigitoCodigoCedente = txt(d.blq, 0, "DigitoDoCedente").trimmed();
    // The address is initialised by position, so an empty {} holds the place of a part not
    // supplied; removing one would shift the parts after it.
    t.Cedente.Endereco = {s.TipoDeEndereco.trimmed() + u' ' + s.Endereco, s.Numero, {}, s.Bairro, s.Cidade, s.Uf, s.Cep.left(8), {}};
    t.Cedente.ContaBancaria.Banco.setCodigo(txt(d.conta, 0, "Banco"));
    t.Cedente.ContaBancaria.CodigoAgencia = txt(d.conta, 0, "Agencia");
    t.Cedente.ContaBancaria.DigitoAgencia = txt(d.conta, 0, "DigitoDaAgencia");
    t.Cedente.ContaBancaria.NumeroConta = txt(d.conta, 0, "ContaCorrente");
    t.Cedente.ContaBancaria.DigitoConta = txt(d.conta, 0, "DigitoDaContaCorrente");
    t.Cedente.ContaBancaria.Convenio = txt(d.blq, 0, "Convenio");
    t.AceiteDocumento = txt(d.portador, 0, "Aceite").trimmed() == QLatin1String("S") ? TAceiteDocumento::adSim : TAceiteDocumento::adNao;
    especie(banco, txt(d.blq, 0, "Especie").trimmed(), t.EspecieDocumento);
    const QString fatura = txt(d.dup, i, "Fatura");
    // Joins the four values that identify a duplicata, without separators: company "01", fatura
    // "000123", series "1" and order "01" give "01000123101".
    t.SeuNumero = txt(d.dup, i, "Empresa").trimmed() + fatura.trimmed() + txt(d.dup, i, "SerieDaFatura").trimmed()
                  + txt(d.dup, i, "Ordem").trimmed();
    // Banks 748 and 341 get a number composed here from the fatura; only the other banks use the
    // NossoNumero column, which gera completes beforehand. For 748 it starts with the two-digit
    // emission year and a 2, so a 2024 fatura begins with "242".
    if (banco == QLatin1String("748"))
        t.NossoNumero = val(d.dup, i, "Emissao").toDateTime().toString(QStringLiteral("yy")) + u'2' + shell::IncrementaComZeros(fatura, 0, 5);
    else if (banco == QLatin1String("341"))
        t.NossoNumero = fatura + shell::DigitoModulo10De20(txt(d.conta, 0, "Agencia").left(4) + txt(d.conta, 0, "ContaCorrente").left(5)
                                                           + QStringLiteral("109") + fatura.trimmed());
    else
        t.NossoNumero = txt(d.dup, i, "NossoNumero");
    t.Carteira = txt(d.blq, 0, "Carteira");
    t.DataDocumento = Data::de(val(d.dup, i, "Emissao").toDateTime());
    t.DataVencimento = Data::de(val(d.dup, i, "Vencimento").toDateTime());
    t.ValorDocumento = Dinheiro::deDouble(val(d.dup, i, "Saldo").toDouble());
    t.ValorMoraJuros = Dinheiro::deDouble(val(d.dup, i, "ValorJurosAoDia").toDouble());
    t.DataProcessamento = Data::de(d.hoje);
    // Conhecimentos "123" and "456" give "CTRC-123-456"; with none the line is just "CTRC".
    QString instrucoes = QStringLiteral("CTRC");
    for (const QString &c : d.conhecimentos)
        instrucoes += u'-' + c.trimmed();
    t.Instrucoes = QStringList{instrucoes};
    t.Sacado.TipoInscricao = inscricao(txt(d.dup, i, "Cnpj"));
    t.Sacado.NumeroCPFCGC = shell::TiraMascaraDocumento(txt(d.sacado, 0, "Cnpj"));
    t.Sacado.Nome = txt(d.sacado, 0, "RazaoSocial");
    t.Sacado.Endereco = {txt(d.sacado, 0, "CobTipoDeEndereco").trimmed() + txt(d.sacado, 0, "CobEndereco"), txt(d.sacado, 0, "CobNumero"),
                         {}, txt(d.sacado, 0, "CobBairro"), txt(d.sacado, 0, "CobCidade"), txt(d.sacado, 0, "CobUf").left(2),
                         shell::SoNumeros(txt(d.sacado, 0, "CobCep")).left(8), {}};
    t.Sacado.ContaBancaria = {};
    const QString instrucao = txt(d.dup, i, "InstrucaoCodificada").trimmed();
    const QString complemento = txt(d.dup, i, "ComplementoInstrucaoCodificada").trimmed();
    t.InstrucaoCobranca = instrucao;
    // Cleared first because the title object is reused: the days of the previous duplicata would
    // otherwise stay on one that has no matching instruction.
    t.QuantidadeDias.clear();
    // Days are set only when both the instruction and its complement are filled in. Bank 341 is
    // compared by number, so "9" and "09" are alike, and the complement itself becomes the days.
    // Banks 041 and 008 are compared as text, so "9" does not match there, and they receive a
    // fixed value.
    if (!instrucao.isEmpty() && !complemento.isEmpty()) {
        const int n = comoInteiro(instrucao);
        if (banco == QLatin1String("341") && (n == 9 || n == 42 || n == 81 || n == 82)) {
            t.QuantidadeDias = complemento;
        } else if (banco == QLatin1String("041") && instrucao == QLatin1String("09")) {
            t.QuantidadeDias = QStringLiteral("09");
            // Overrides the acceptance read from the portador above, so this block has to come
            // after that assignment.
            t.AceiteDocumento = TAceiteDocumento::adSim;
        } else if (banco == QLatin1String("008") && instrucao == QLatin1String("01")) {
            t.QuantidadeDias = QStringLiteral("01");
        }
    }
    const QString livre = txt(d.dup, i, "InstrucaoLivre01");
    // The first free instruction line serves as SacadorAvalista for banks 341 and 041 only; for
    // the others, or when the line is blank, the field is emptied.
    t.SacadorAvalista = (banco == QLatin1String("341") || banco == QLatin1String("041")) && !livre.trimmed().isEmpty() ? livre : QString();
    if (banco == QLatin1String("237")) {
        t.OcorrenciaOriginal = QStringLiteral("0605");
    } else if (banco == QLatin1String("041")) {
        // The installation decides where bank 041 takes its occurrence from: the carteira of the
        // bloqueto or the duplicata's own column. The carteira codes carry two trailing spaces to
        // make four characters, while the column value is trimmed.
        if (instalacao::ocorrenciaPelaCarteiraNoBanrisul(s)) {
            const QString carteira = txt(d.blq, 0, "Carteira").trimmed();
            if (carteira == QLatin1String("1"))
                t.OcorrenciaOriginal = QStringLiteral("01  ");
            else if (carteira == QLatin1String("3"))
                t.OcorrenciaOriginal = QStringLiteral("09  ");
        } else {
            t.OcorrenciaOriginal = txt(d.dup, i, "IdentificacaoDaOcorrencia").trimmed();
        }
    }
}

// The widgets are built here in code. The close button starts hidden and is shown by gera on
// success or by mostraErro on failure, so it appears only once there is an outcome.
TForm_LayoutRemessaBanco::TForm_LayoutRemessaBanco(remote::ConnectionBroker *faturamento, remote::ConnectionBroker *licenca, QWidget *parent)
    : QDialog(parent), m_faturamento(shell::brokerDaTela(faturamento, QStringLiteral("Faturamento"))),
      m_licenca(shell::brokerDaTela(licenca, QStringLiteral("Licenca")))
{
    setObjectName(QStringLiteral("Form_LayoutRemessaBanco"));
    setWindowTitle(QStringLiteral("Gerando Remessa ao Banco"));
    auto *v = new QVBoxLayout(this);
    const auto rotulo = [&](const char *nome) {
        auto *l = new QLabel(this);
        l->setObjectName(QLatin1String(nome));
        v->addWidget(l);
        return l;
    };
    Label_Aguarde = rotulo("Label_Aguarde");
    Label_Gerando = rotulo("Label_Gerando");
    Label_Progresso = rotulo("Label_Progresso");
    Gauge = new QProgressBar(this);
    Gauge->setObjectName(QStringLiteral("Gauge"));
    v->addWidget(Gauge);
    Label_NomeArquivo = rotulo("Label_NomeArquivo");
    // A QLabel has no clicked signal, so the click on the file name is caught in eventFilter.
    Label_NomeArquivo->installEventFilter(this);
    BitBtn_Fechar = new QPushButton(QStringLiteral("Fechar"), this);
    BitBtn_Fechar->setObjectName(QStringLiteral("BitBtn_Fechar"));
    BitBtn_Fechar->setVisible(false);
    v->addWidget(BitBtn_Fechar);
    connect(BitBtn_Fechar, &QPushButton::clicked, this, &QDialog::accept);
    resize(460, 180);
}

// Opens the folder, not the file, and only while m_abrePasta is set, that is after a successful
// run. The handled release is consumed; everything else goes on to QDialog.
bool TForm_LayoutRemessaBanco::eventFilter(QObject *o, QEvent *e)
{
    if (o == Label_NomeArquivo && e->type() == QEvent::MouseButtonRelease && m_abrePasta) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const bool aberto = office::openWithDesktop(Pasta);
        QApplication::restoreOverrideCursor();
        if (!aberto)
            ui::showMessage(u8("Houve um erro ao tentar Abrir o Diretório do Arquivo!"));
        return true;
    }
    return QDialog::eventFilter(o, e);
}

// Returns only after the user has closed the dialog, except when the selection is empty: then a
// message is shown, the window never appears and the result is a default one.
ResultadoDaRemessa TForm_LayoutRemessaBanco::GeraRemessaBanco(const QString &pasta)
{
    QString sql = QLatin1String(consultas::DuplicatasDaRemessa);
    Params params{Param{QStringLiteral("Portador"), Portador.trimmed()}};
    // Mode 1 filters by emission date and mode 2 by maintenance date; any other value falls to the
    // fatura range. All three clauses use the parameter names Inicial and Final, so the SQL
    // fragment and its parameters must be chosen together.
    if (ModoSelecao == 1 || ModoSelecao == 2) {
        sql += QLatin1String(ModoSelecao == 1 ? consultas::RemessaPorEmissao : consultas::RemessaPorManutencao);
        const QDateTime de = ModoSelecao == 1 ? EmissaoInicial : ManutencaoDe, ate = ModoSelecao == 1 ? EmissaoFinal : ManutencaoAte;
        params += {Param{QStringLiteral("Inicial"), de, data::FieldType::DateTime}, Param{QStringLiteral("Final"), ate, data::FieldType::DateTime}};
    } else {
        sql += QLatin1String(consultas::RemessaPorFatura);
        params += {Param{QStringLiteral("Inicial"), FaturaInicial}, Param{QStringLiteral("Final"), FaturaFinal}};
    }
    const data::DataPacket selecao = registers::consulta(m_faturamento, sql, params);
    if (selecao.rows.isEmpty()) {
        ui::showMessage(u8("Não há Duplicatas para geração de Remessa do Portador ") + NomePortador.trimmed());
        return {};
    }
    Pasta = pasta;
    // Shown without blocking so the progress is visible while gera works; runModal then holds the
    // window open so the user can read the outcome and click the file name.
    show();
    const ResultadoDaRemessa r = gera(selecao);
    ui::runModal(*this);
    return r;
}

// Clears m_abrePasta as well, so a click on the file name does nothing after a failure.
void TForm_LayoutRemessaBanco::mostraErro(const QString &texto)
{
    Label_Aguarde->setText(QStringLiteral("Erro ao Gerar Remessa!"));
    Label_Gerando->setText(texto);
    Label_NomeArquivo->setCursor(Qt::ArrowCursor);
    m_abrePasta = false;
    BitBtn_Fechar->setVisible(true);
}

// Runs on the interface thread. Every early exit goes through falha, so r.gerada is set only when
// the file was written and the server accepted the confirmation.
ResultadoDaRemessa TForm_LayoutRemessaBanco::gera(const data::DataPacket &selecao)
{
    const int total = int(selecao.rows.size());
    Label_Aguarde->setText(QStringLiteral("Aguarde ..."));
    Label_Gerando->setText(QStringLiteral("Gerando Remessa"));
    Label_Progresso->setText(QStringLiteral("0/") + QString::number(total));
    Gauge->setRange(0, total);
    Gauge->setValue(0);
    // Lets the window paint before the blocking queries start; the same call in the loop keeps the
    // gauge moving.
    QCoreApplication::processEvents();
    ResultadoDaRemessa r;
    // Records the message in r, shows it in the dialog and returns a copy of r, so a failing step
    // can simply return falha(...).
    const auto falha = [&](const QString &m) {
        r.erro = m;
        mostraErro(m);
        return r;
    };
    try {
        // a bank without a folder is refused before the server numbers anything
        if (Pasta.trimmed().isEmpty())
            return falha(u8("Não há pasta de remessa para o banco ") + BancoPortador.trimmed() + u'.');
        const data::DataPacket conta = registers::consulta(
            m_faturamento, QLatin1String(consultas::ContaDaRemessa),
            {Param{QStringLiteral("Conta"), Portador.trimmed()}, Param{QStringLiteral("Empresa"), EmpresaConta},
             Param{QStringLiteral("Filial"), FilialConta}, Param{QStringLiteral("Tipo"), TipoConta}});
        if (conta.rows.isEmpty()) {
            ui::showMessage(u8("Conta Corrente não Localizada!"));
            return falha(u8("Conta Corrente não Localizada!"));
        }
        const data::DataPacket blq = registers::consulta(m_faturamento, QLatin1String(consultas::BloquetoDaRemessa),
                                                         {Param{QStringLiteral("Conta"), txt(selecao, 0, "Portador").trimmed()}});
        if (blq.rows.isEmpty()) {
            const QString m = u8("Conta Corrente Bloqueto não Localizada! \rPode Ser que sua Tabela REMESSABANCO não esteja Configurada.");
            ui::showMessage(m);
            return falha(m);
        }
        const data::DataPacket portador =
            registers::consulta(m_faturamento, QLatin1String(consultas::PortadorDaRemessa), {Param{QStringLiteral("Conta"), Portador.trimmed()}});
        // The last check made before the server numbers the batch: a missing account, a missing
        // bloqueto or a folder that cannot be created ends the run with no number taken.
        if (!QDir().mkpath(Pasta))
            return falha(u8("Não foi possível criar a pasta ") + QDir::toNativeSeparators(Pasta));
        const QString banco = txt(conta, 0, "Banco").trimmed();
        const shell::TConfig &s = shell::Config();
        // Receives the whole selection and a proposed path, and answers with the rows it numbered,
        // the batch, the file number and the file name. An answer of another type converts to an
        // empty packet and is treated as nothing to send.
        const QVariant resposta = m_faturamento->appServer().call(
            QStringLiteral("AtualizaGeraRemessaLote"),
            {QVariant::fromValue(selecao), Portador.trimmed(), banco, txt(blq, 0, "Sequencia"), s.Login,
             QDir(Pasta).filePath(QStringLiteral("Remessa.REM"))});
        const data::DataPacket numerados = resposta.value<data::DataPacket>();
        // nothing left to send on the server: no file, and no number was taken
        if (numerados.rows.isEmpty())
            return falha(u8("Não há Duplicatas para geração de Remessa do Portador ") + NomePortador.trimmed());
        // Only the name part of the server's path is kept, and the file goes to Pasta:
        // "C:/x/Remessa.REM" becomes "Remessa.REM" in the local folder.
        const QString nome = QFileInfo(txt(numerados, 0, "NomeArquivo")).fileName();
        const qint64 lote = val(numerados, 0, "Lote").toLongLong();
        TbolCobranca cobranca;
        cobranca.Contexto.Sessao = &s;
        cobranca.NumeroArquivo = qint32(val(numerados, 0, "NumeroArquivo").toLongLong());
        // a name already taken (Remessa.REM of every bank but 237 and 748, two 237 accounts on
        // one day) would replace a file perhaps not yet sent; the server records the name written
        cobranca.NomeArquivo = nomeLivreDaRemessa(
            QDir(Pasta).filePath(nome), cobranca.NumeroArquivo > 0 ? QString::number(cobranca.NumeroArquivo) : Portador.trimmed());
        cobranca.DataArquivo = Data::de(registers::DataDoServidor(m_licenca));
        cobranca.Titulos.Limpar();
        // A working copy, since the numbers are written into the rows and the selection is const.
        data::DataPacket dup = selecao;
        const int iNosso = dup.indexOf(QStringLiteral("NossoNumero"));
        int feitos = 0;
        for (int i = 0; i < dup.rows.size(); ++i) {
            // Rows are paired by company, fatura, series and order, all trimmed, and not by
            // position, so the server may answer in another order or with fewer rows. No match
            // leaves numero empty.
            QString numero;
            for (int j = 0; j < numerados.rows.size(); ++j)
                if (txt(numerados, j, "Empresa").trimmed() == txt(dup, i, "Empresa").trimmed()
                    && txt(numerados, j, "Fatura").trimmed() == txt(dup, i, "Fatura").trimmed()
                    && txt(numerados, j, "SerieDaFatura").trimmed() == txt(dup, i, "SerieDaFatura").trimmed()
                    && txt(numerados, j, "Ordem").trimmed() == txt(dup, i, "Ordem").trimmed())
                    numero = txt(numerados, j, "NossoNumero");
            const QString chave = txt(dup, i, "Empresa").trimmed() + u'-' + txt(dup, i, "Fatura").trimmed() + u'-'
                                  + txt(dup, i, "SerieDaFatura").trimmed() + u'-' + txt(dup, i, "Ordem").trimmed();
            // the server numbered every duplicata it took; one it left out stops the run
            if (numero.trimmed().isEmpty())
                return falha(u8("A duplicata %1 não foi numerada pelo servidor.").arg(chave));
            // A duplicata that already has a number keeps it; the server's fills only a blank one.
            // This must happen before preencheTitulo, which reads the column.
            if (txt(dup, i, "NossoNumero").trimmed().isEmpty() && iNosso >= 0)
                dup.rows[i][iNosso] = numero;
            // Initialised by position: the two {} stand for sacado, queried just below, and
            // conhecimentos, appended in the loop. Changing the field order of DadosDoTitulo would
            // break this line.
            DadosDoTitulo d{dup, conta, blq, portador, {}, i, {}, registers::DataDoServidor(m_licenca)};
            d.sacado = registers::consulta(m_faturamento, QLatin1String(consultas::SacadoDoBloqueto),
                                           {Param{QStringLiteral("Cnpj"), txt(dup, i, "Cnpj")}});
            // rows is a data member, so the loop keeps the returned packet alive to its end;
            // reaching it through an accessor function would not guarantee that before C++23.
            for (const data::Row &c : registers::consulta(m_faturamento, QLatin1String(consultas::ConhecimentosDaRemessa),
                                                          {Param{QStringLiteral("P0"), txt(dup, i, "Empresa")},
                                                           Param{QStringLiteral("P1"), txt(dup, i, "Fatura")},
                                                           Param{QStringLiteral("P2"), txt(dup, i, "SerieDaFatura")}})
                                          .rows)
                d.conhecimentos.append(c.value(0).toString());
            preencheTitulo(m_titulo, d);
            cobranca.Titulos.Adicionar(m_titulo);
            Gauge->setValue(++feitos);
            Label_Progresso->setText(QString::number(feitos) + u'/' + QString::number(total));
            QCoreApplication::processEvents();
        }
        // A false return and an ErroDeCobranca both end in falha, so ConfirmaRemessaLote is not
        // called for that batch.
        if (!cobranca.GerarRemessa())
            return falha(u8("O banco ") + banco + u8(" não gerou o arquivo de remessa."));
        // the batch counts as sent only once the file is on disk
        m_faturamento->appServer().call(QStringLiteral("ConfirmaRemessaLote"), {lote, cobranca.NomeArquivo});
        Label_Aguarde->setText(QStringLiteral("Arquivo de Remessa Gerado com Sucesso em:"));
        Label_Gerando->clear();
        Label_NomeArquivo->setText(QDir::toNativeSeparators(cobranca.NomeArquivo));
        Label_NomeArquivo->setCursor(Qt::PointingHandCursor);
        Label_NomeArquivo->setToolTip(u8("Abrir Diretório do Arquivo"));
        // Set only now, when the label holds a real path, so earlier clicks on it are ignored.
        m_abrePasta = true;
        BitBtn_Fechar->setVisible(true);
        r.gerada = true;
        r.arquivo = cobranca.NomeArquivo;
        return r;
    } catch (const ErroDeCobranca &e) {
        return falha(e.mensagem());
    } catch (const data::RemoteError &e) {
        return falha(e.message());
    } catch (const std::exception &e) {
        return falha(QString::fromUtf8(e.what()));
    }
}

} // namespace cv::collection::screens
