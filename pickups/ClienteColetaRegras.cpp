/*
 * Plain decisions behind the client dialogs: functions that take texts and return values, with no
 * state kept between calls. They choose what seeds a new client, turn a street row into an address
 * and decide whether the pickup address follows the main one. Before a save they adjust or refuse
 * the values, and for a search they build the statement with its parameters. Reading, showing and
 * posting are left to the caller.
 */
#include "pickups/ClienteColetaRegras.h"

#include "registers/ClienteRegras.h"
#include "shell/ConsultaComum.h"
#include "shell/Validacao.h"

namespace cv::pickups {

SementeDaInclusao sementeDaInclusao(const QString &valor, const QString &tipoDePesquisa)
{
    SementeDaInclusao s;
    // A punctuated CPF such as "123.456.789-09" has its dash at index 11, where a punctuated CNPJ
    // has a digit. The size test comes first because at(11) needs 12 characters.
    s.mascaraCpf = valor.size() >= 12 && valor.at(11) == u'-';
    const QString tipo = tipoDePesquisa.trimmed();
    // A type that matches no branch, "Fornecedor" included, leaves the field at Nenhum.
    if (tipo.isEmpty() || tipo == u"CNPJ")
        s.campo = CampoDaSemente::Cnpj;
    else if (tipo == u"FANTASIA")
        s.campo = CampoDaSemente::Fantasia;
    else if (tipo == u"RAZÃO SOCIAL")
        s.campo = CampoDaSemente::RazaoSocial;
    else if (tipo == u"TELEFONE")
        s.campo = CampoDaSemente::Contato;
    return s;
}

bool cnpjEditavel(const QString &tipoDePesquisa) { return tipoDePesquisa.trimmed() == u"Fornecedor"; }

bool EnderecoDeCliente::vazio() const
{
    for (const QString *t : {&tipoDeEndereco, &endereco, &bairro, &cidade, &uf, &cep})
        if (!t->trimmed().isEmpty())
            return false;
    return true;
}

bool EnderecoDeCliente::operator==(const EnderecoDeCliente &o) const
{
    // Padding blanks don't count as a difference, but letter case does.
    const auto igual = [](const QString &a, const QString &b) { return a.trimmed() == b.trimmed(); };
    return igual(tipoDeEndereco, o.tipoDeEndereco) && igual(endereco, o.endereco) && igual(bairro, o.bairro)
        && igual(cidade, o.cidade) && igual(uf, o.uf) && igual(cep, o.cep);
}

EnderecoDeCliente enderecoDoLogradouro(const QVariantList &l)
{
    const auto t = [&l](int i) { return l.value(i).toString().trimmed(); };
    // The indexes follow the column order of LogradouroPorCep, so both must change together. A
    // missing column becomes an empty text, and an empty list gives an address for which vazio()
    // is true.
    return {t(3), t(4), t(2), t(1), t(0), t(5)};
}

bool coletaSegueOPrincipal(const EnderecoDeCliente &coleta, const EnderecoDeCliente &principalAntes)
{
    return coleta.vazio() || coleta == principalAntes;
}

ResultadoDaGravacaoColeta regrasDaGravacaoColeta(ClienteColetaGravacao &c, bool editando)
{
    ResultadoDaGravacaoColeta r;
    if (c.inscricao.trimmed().isEmpty())
        c.inscricao = QStringLiteral("ISENTO");
    // A refusal returns before anything in `c` has been rewritten, since an empty registration
    // became "ISENTO" above and skips this check.
    if (editando && c.inscricao.trimmed() != u"ISENTO" && registers::ChaveEhCnpjNaGravacao(c.cnpj)
        && shell::ConsisteInscricaoEstadual(c.inscricao.trimmed(), c.uf.trimmed()) == 1) {
        r.gravar = false;
        r.mensagem = QStringLiteral("Inscrição inválida para o Estado ") + c.uf.trimmed();
        r.campo = QStringLiteral("Inscricao");
        r.erro = true;
        return r;
    }
    // Length tells the two apart: a punctuated CPF has 14 characters, a punctuated CNPJ 18. An
    // empty Cnpj also lands here, and a typed registration is overwritten.
    if (c.cnpj.trimmed().size() <= 14) {
        c.inscricao = QStringLiteral("ISENTO");
        c.classificacaoFiscal = QStringLiteral("357");
    }
    return r;
}

bool cnpjAceito(const QString &cnpj, const QString &aceitaCnpjErrado)
{
    // Any setting other than "NAO", even an empty one, accepts the number without checking its
    // digits.
    return aceitaCnpjErrado.trimmed() != u"NAO" || shell::ValidaCnpjCpf(cnpj.trimmed());
}

bool campoDePesquisa(const QString &texto, CampoDePesquisa &campo)
{
    const QString t = texto.trimmed();
    if (t.isEmpty() || t == u"FANTASIA")
        campo = CampoDePesquisa::Fantasia;
    else if (t == u"CNPJ")
        campo = CampoDePesquisa::Cnpj;
    else if (t == u"RAZÃO SOCIAL")
        campo = CampoDePesquisa::RazaoSocial;
    else if (t == u"SIGLA")
        campo = CampoDePesquisa::Sigla;
    else if (t == u"TELEFONE")
        campo = CampoDePesquisa::Telefone;
    else
        return false;
    return true;
}

PesquisaDeCliente pesquisaDeCliente(CampoDePesquisa campo, const QString &texto, bool incremental)
{
    const QString base = QString::fromUtf8(SelecaoDaConsultaDeCliente);
    const QString escape = QLatin1String(shell::ClausulaEscape);
    // The text is escaped before the wildcards are added, so only these stay active: "SILVA" gives
    // "%SILVA%" when incremental, otherwise "SILVA%".
    const QString padrao = incremental ? u'%' + shell::EscapaLike(texto) + u'%' : shell::EscapaLike(texto) + u'%';
    const auto like = [&](const char *coluna, const char *parametro) {
        // The same name goes into the statement and the parameter, which keeps the two matched.
        // The escape clause must follow the Like it belongs to.
        return PesquisaDeCliente{base + QStringLiteral("where %1 Like :%2").arg(QLatin1String(coluna), QLatin1String(parametro)) + escape,
                                 {data::Param{QLatin1String(parametro), padrao}}};
    };
    switch (campo) {
    case CampoDePesquisa::Cnpj:
        if (incremental)
            return like("Cnpj", "Cnpj");
        // The exact search binds the text as typed, without escape or wildcard.
        return {base + QStringLiteral("where Cnpj = :Cnpj"), {data::Param{QStringLiteral("Cnpj"), texto}}};
    case CampoDePesquisa::Fantasia: return like("Fantasia", "Fantaia");
    case CampoDePesquisa::RazaoSocial: return like("RazaoSocial", "RazaoSocial");
    case CampoDePesquisa::Sigla: return like("SiglaDoCliente", "Sigla");
    // Telephone is matched whole, whatever `incremental` says, and only among contacts of type
    // TelefoneDeColeta.
    case CampoDePesquisa::Telefone:
        return {QString::fromUtf8(ConsultaPorTelefoneDeColeta),
                {data::Param{QStringLiteral("Telefone"), texto}, data::Param{QStringLiteral("P1"), QLatin1String(TelefoneDeColeta)}}};
    }
    return {};
}

} // namespace cv::pickups
